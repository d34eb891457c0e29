// The picture reader's fast decoding against its careful one, and where the data of a file ends.
#include "screen/pcx_decoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "picture_test_helpers.h"
#include "platform/display.h"
#include "screen/picture_numbers.h"
#include "support/replay_harness.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Something on every pixel, so that a plane the picture leaves alone shows.
void FillPageWithStripes() {
  pc::Page& page = pc::Display().Pages[0];
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>((i * 7 + i / 640) & 15);
}

struct Loaded {
  PcxLoad Load;
  pc::Page Page;
};

Loaded LoadWith(const std::string& path, PcxDecoding decoding) {
  pc::InitDisplay();
  FillPageWithStripes();
  const PcxLoad load = LoadPcxPicture(path, decoding);
  return {load, pc::Display().Pages[0]};
}

void ExpectBothWaysAlike(const std::string& path) {
  const Loaded careful = LoadWith(path, PcxDecoding::Careful);
  const Loaded fast = LoadWith(path, PcxDecoding::Fast);
  EXPECT_EQ(fast.Load.Result, careful.Load.Result);
  EXPECT_EQ(fast.Load.LinesFromData, careful.Load.LinesFromData);
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      const size_t at = static_cast<size_t>(y) * pc::ScreenWidth + x;
      ASSERT_EQ(fast.Page[at], careful.Page[at]) << "pixel " << x << "," << y;
    }
  }
}

// Codes as a picture's encoder would not write them: literals, runs of every length with high
// and low values, now and then a run byte of 192, a run byte at the very end.
Bytes RandomCodes(std::mt19937& random, size_t size) {
  Bytes codes;
  while (codes.size() < size) {
    const unsigned kind = random() % 16;
    if (kind < 6) {
      codes.push_back(static_cast<uint8_t>(random() % 0xC0));
    } else if (kind == 6) {
      codes.push_back(0xC0);
      codes.push_back(static_cast<uint8_t>(random()));
    } else {
      codes.push_back(static_cast<uint8_t>(0xC1 + random() % 63));
      codes.push_back(static_cast<uint8_t>(random()));
    }
  }
  codes.resize(size);
  return codes;
}

Bytes RandomBytes(std::mt19937& random, size_t size) {
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

TEST(PcxDecoding, FastAndCarefulWaysDrawTheGamesPicturesAlike) {
  for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21}) {
    SCOPED_TRACE("picture " + std::to_string(number));
    ExpectBothWaysAlike(BuildFolder() + "/" + PictureFileName(number));
  }
}

TEST(PcxDecoding, FastAndCarefulWaysDrawCraftedFilesAlike) {
  struct Case {
    const char* Name;
    CraftedHeader Header;
    size_t Size;
    bool Codes;  // else plain random bytes
  };
  const Case cases[] = {
      {"whole picture of codes", {.YMax = 349}, 60000, true},
      {"whole picture of random bytes", {.YMax = 349}, 90000, false},
      {"file ending within a line", {.YMax = 349}, 5001, true},
      {"one plane keeps the others", {.YMax = 349, .Planes = 1}, 20000, true},
      {"three planes", {.YMax = 200, .Planes = 3}, 40000, true},
      {"no planes", {.YMax = 349, .Planes = 0}, 1000, true},
      {"padded plane lines", {.YMax = 349, .BytesPerLine = 83}, 70000, true},
      // Larger than the chunk the reader takes at once, so its edges fall inside codes.
      {"file of several chunks", {.YMax = 349, .BytesPerLine = 700}, 600000, true},
      {"several chunks of random bytes", {.YMax = 349, .BytesPerLine = 500}, 400000, false},
      {"header only", {.YMax = 349}, 0, true},
  };
  TempFolder folder("runenpfad-decoding");
  std::mt19937 random(15);
  for (const Case& c : cases) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(c.Name) + ", round " + std::to_string(round));
      const Bytes data = c.Codes ? RandomCodes(random, c.Size) : RandomBytes(random, c.Size);
      WritePicture(folder, 1, CraftedFile(c.Header, data));
      ExpectBothWaysAlike(folder.Path() + "/bild1.pcx");
    }
  }
}

// A 2 KB file whose header asks for 350 lines of four planes of 65,535 bytes: its data gives
// part of the first plane line, and the rest of the page goes black without decoding the 92 MB
// of nothing the header asks for.
TEST(PcxDecoding, LinesAfterTheDataAreBlankedInsteadOfDecoded) {
  TempFolder folder("runenpfad-decoding");
  Bytes data = Runs(0xFF, 63 * 30);  // a white top left corner: 1890 bytes of plane 0
  std::mt19937 random(4);
  const Bytes rest = RandomCodes(random, 2048 - data.size());
  data.insert(data.end(), rest.begin(), rest.end());
  WritePicture(folder, 1, CraftedFile({.YMax = 349, .BytesPerLine = 65535}, data));
  for (PcxDecoding decoding : {PcxDecoding::Fast, PcxDecoding::Careful}) {
    const Loaded loaded = LoadWith(folder.Path() + "/bild1.pcx", decoding);
    EXPECT_EQ(loaded.Load.Result, 0);
    EXPECT_EQ(loaded.Load.LinesFromData, 1);
    for (int x = 0; x < pc::ScreenWidth; ++x) ASSERT_EQ(loaded.Page[x], 1) << x;
    for (size_t at = pc::ScreenWidth; at < loaded.Page.size(); ++at) {
      ASSERT_EQ(loaded.Page[at], 0) << "pixel " << at % 640 << "," << at / 640;
    }
  }
}

}  // namespace
