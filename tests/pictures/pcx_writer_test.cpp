// Tests of the artwork's PCX encoder against the game's loader.
#include "pcx_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/hero_view.h"
#include "noise.h"
#include "picture_test_helpers.h"
#include "platform/display.h"
#include "platform/mouse_driver.h"
#include "screen/pcx_format.h"
#include "screen/pictures.h"
#include "screen/power_on.h"

namespace {

Canvas Speckled() {
  Canvas canvas;
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // Long runs on the left half, noise on the right, so both codings occur.
      canvas.Set(x, y, static_cast<uint8_t>(x < 320 ? (y / 7) % 16 : Hash(x, y, 1) % 16));
    }
  }
  return canvas;
}

TEST(PcxWriterTest, HeaderIsTheGamesKind) {
  const std::vector<uint8_t> file = EncodePcx(Speckled());
  ASSERT_GE(file.size(), static_cast<size_t>(PcxHeaderSize));
  PcxHeaderBytes header;
  std::copy_n(file.begin(), PcxHeaderSize, header.begin());
  EXPECT_EQ(header[PcxVersionAt], 5);
  EXPECT_EQ(header[PcxEncodingAt], 1);
  EXPECT_EQ(header[PcxPlanesAt], 4);
  EXPECT_EQ(PcxWord(header, PcxBytesPerLineAt), 80);
  EXPECT_EQ(PcxWord(header, PcxYMinAt), 0);
  EXPECT_EQ(PcxLineCount(header), 350u);
}

// Reads the coded data back plane line by plane line: every run must end within its line.
TEST(PcxWriterTest, NoRunCrossesTheEndOfAPlaneLine) {
  const std::vector<uint8_t> file = EncodePcx(Speckled());
  size_t at = PcxHeaderSize;
  for (int line = 0; line < 350 * 4; ++line) {
    int filled = 0;
    while (filled < 80) {
      ASSERT_LT(at, file.size());
      const uint8_t b = file[at++];
      const int count = b >= 0xC0 ? b & 0x3F : 1;
      if (b >= 0xC0) ++at;
      ASSERT_GT(count, 0) << "a run of 0 at byte " << at;
      filled += count;
    }
    ASSERT_EQ(filled, 80) << "plane line " << line;
  }
  EXPECT_EQ(at, file.size());
}

TEST(PcxWriterTest, OneColourIsWrittenInRunsOf63AndTheRest) {
  Canvas canvas;
  canvas.Pixels.fill(LightGrey);
  // Each plane line: a run of 63 and a run of 17.
  EXPECT_EQ(EncodePcx(canvas).size(), static_cast<size_t>(PcxHeaderSize + 350 * 4 * 4));
}

// The loader reads from a folder that goes with the test; no later test may look for pictures
// there.
class PcxWriterLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PowerOn();
    ResetGameState();
    ProgramDir = folder.Path();
  }
  void TearDown() override { ProgramDir.clear(); }

  TempFolder folder{"runenpfad-pictures"};
  PictureHost host;
};

TEST_F(PcxWriterLoadTest, LoaderReadsBackThePictureExactly) {
  const Canvas canvas = Speckled();
  WritePicture(folder, 9, EncodePcx(canvas));

  ShowPicture(9);

  ASSERT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{9, true}}));
  EXPECT_TRUE(pc::Display().Pages[0] == canvas.Pixels);
}

}  // namespace
