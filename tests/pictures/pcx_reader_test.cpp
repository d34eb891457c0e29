// Tests of the picture loader on small crafted files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/hero_view.h"
#include "picture_test_helpers.h"
#include "platform/display.h"
#include "platform/mouse_driver.h"
#include "screen/pictures.h"
#include "screen/power_on.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Repeated(uint8_t value, int count) { return Bytes(static_cast<size_t>(count), value); }

// Gives a test its own picture folder and a host that notes loads. Display, mouse and game state
// are global and get reset around a test; `host` is a member, so a loop over several cases has to
// clear it itself.
class PictureLoadTest : public ::testing::Test {
 protected:
  // Tests that loop over cases call this again: ShowPicture does nothing for the picture already
  // shown, so a second case with the same number would load nothing. ProgramDir is set last, after
  // the resets that TearDown uses to drop it.
  void SetUp() override {
    PowerOn();
    ResetGameState();
    ProgramDir = folder.Path();
  }

  // The folder goes with the test; no later test may look for pictures in it.
  void TearDown() override {
    PowerOn();
    ResetGameState();
  }

  static void FillPage(uint8_t colour) { pc::Display().Pages[0].fill(colour); }

  // Every pixel of page 0 has the colour.
  static bool PageIs(uint8_t colour) {
    for (uint8_t pixel : pc::Display().Pages[0]) {
      if (pixel != colour) return false;
    }
    return true;
  }

  TempFolder folder{"runenpfad-pictures"};
  PictureHost host;
};

TEST_F(PictureLoadTest, RunsAndLiteralsDecodeIntoThePlanesOfTheLine) {
  Bytes literals;
  for (uint8_t b = 1; b <= 16; ++b) literals.push_back(b);
  // 1 + 63 + 16 bytes make the 80 of a plane line: 0xC1 is a run of one, 0xFF the longest run that
  // six bits can count, and bytes up to 0xBF stand for themselves.
  const Bytes plane0 = Bytes{0xC1, 0xAA} + Bytes{0xFF, 0x55} + literals;
  const Bytes plane1 = Runs(0x0F, 80);
  // 0xC8 has both top bits set and would be read as a run byte, so it needs a run of one; 0xBF is
  // the highest value that can stand alone.
  const Bytes plane2 = Bytes{0xC1, 0xC8} + Bytes{0xBF} + Runs(0x00, 78);
  const Bytes plane3 = Runs(0xF0, 80);
  WritePicture(folder, 1, CraftedFile({}, plane0 + plane1 + plane2 + plane3));

  ShowPicture(1);

  EXPECT_EQ(PlaneBytes(0, 0), Bytes{0xAA} + Repeated(0x55, 63) + literals);
  EXPECT_EQ(PlaneBytes(0, 1), Repeated(0x0F, 80));
  EXPECT_EQ(PlaneBytes(0, 2), Bytes({0xC8, 0xBF}) + Repeated(0x00, 78));
  EXPECT_EQ(PlaneBytes(0, 3), Repeated(0xF0, 80));
}

TEST_F(PictureLoadTest, RunByteOf192GivesTwoHundredFiftySixCopiesIntoTheFollowingLines) {
  // 256 copies fill planes 0 to 2 of line 0 and 16 bytes of plane 3; the rest is 0x11.
  WritePicture(folder, 1, CraftedFile({.YMax = 1}, Bytes{0xC0, 0x77} + Runs(0x11, 2 * 320 - 256)));

  ShowPicture(1);

  for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(PlaneBytes(0, plane), Repeated(0x77, 80));
  EXPECT_EQ(PlaneBytes(0, 3), Repeated(0x77, 16) + Repeated(0x11, 64));
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(PlaneBytes(1, plane), Repeated(0x11, 80));
}

TEST_F(PictureLoadTest, RunByteOf192AtTheEndStaysWithinThePicture) {
  // Colour 9 has bits 0 and 3 set, so the two planes checked below would read 0xFF wherever the
  // loader drew nothing.
  FillPage(9);
  // Ten bytes of the picture are left when the run of 256 begins; the 246 beyond them must be
  // dropped.
  WritePicture(folder, 1,
               CraftedFile({.YMax = 349}, Runs(0x00, 350 * 320 - 10) + Bytes{0xC0, 0xFF}));

  ShowPicture(1);

  EXPECT_EQ(PlaneBytes(349, 3), Repeated(0x00, 70) + Repeated(0xFF, 10));
  EXPECT_EQ(PlaneBytes(349, 0), Repeated(0x00, 80));
}

TEST_F(PictureLoadTest, FileThatEndsEarlyDrawsTheRestBlack) {
  FillPage(15);
  WritePicture(folder, 1, CraftedFile({.YMax = 349}, Runs(0xFF, 80)));

  ShowPicture(1);

  const pc::Page& page = pc::Display().Pages[0];
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      ASSERT_EQ(page[y * pc::ScreenWidth + x], y == 0 ? 1 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{1, true}}));
}

TEST_F(PictureLoadTest, PictureOf350LinesCoversTheWholePage) {
  Bytes data;
  for (int line = 0; line < 350; ++line) {
    // Planes 0 and 2 set, 1 and 3 clear: 1 + 4 gives colour 5 in every pixel.
    data = data + Runs(0xFF, 80) + Runs(0x00, 80) + Runs(0xFF, 80) + Runs(0x00, 80);
  }
  WritePicture(folder, 1, CraftedFile({.YMax = 349}, data));

  ShowPicture(1);

  EXPECT_TRUE(PageIs(5));
}

TEST_F(PictureLoadTest, AcceptedHeadersAllDecodeRunLengthCoded) {
  struct Case {
    const char* Name;
    CraftedHeader Header;
  };
  const Case cases[] = {
      {"version 5, encoding 1", {}},
      {"version 0, encoding 0", {.Version = 0, .Encoding = 0}},
      {"first line 100 still goes to the top", {.YMin = 100, .YMax = 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    WritePicture(folder, 2, CraftedFile(c.Header, Runs(0x3C, 80) + Runs(0, 240)));
    ShowPicture(2);
    EXPECT_EQ(PlaneBytes(0, 0), Repeated(0x3C, 80));
    EXPECT_EQ(PlaneBytes(1, 0), Repeated(0x00, 80));
  }
}

TEST_F(PictureLoadTest, BytesBeyondTheFirst80OfAPaddedLineAreDropped) {
  Bytes data;
  for (int plane = 0; plane < 4; ++plane) data = data + Runs(0x81, 80) + Bytes{0xC2, 0xEE};
  data = data + Runs(0x18, 80) + Bytes{0xC2, 0xEE} + Runs(0, 3 * 82);
  WritePicture(folder, 1, CraftedFile({.YMax = 1, .BytesPerLine = 82}, data));

  ShowPicture(1);

  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(PlaneBytes(0, plane), Repeated(0x81, 80));
  EXPECT_EQ(PlaneBytes(1, 0), Repeated(0x18, 80));
}

// A refused or missing picture draws nothing, yet counts as shown, like a good one.
TEST_F(PictureLoadTest, RefusedFilesDrawNothingButAreRecorded) {
  struct Case {
    const char* Name;
    std::optional<Bytes> File;  // none: no file at all
  };
  // Data enough for the largest picture any of these headers claims.
  const Bytes data = Runs(0xFF, 5 * 351 * 80);
  // Each crafted header oversteps one limit and is acceptable otherwise, so a refusal has one
  // possible cause.
  const Case cases[] = {
      {"missing file", std::nullopt},  // first, while the folder holds no picture 3 yet
      {"shorter than its header", Bytes{10, 5, 1, 1}},
      {"version above 5", CraftedFile({.Version = 6, .YMax = 349}, data)},
      {"encoding above 1", CraftedFile({.Encoding = 2, .YMax = 349}, data)},
      {"more than 4 planes", CraftedFile({.YMax = 349, .Planes = 5}, data)},
      {"fewer than 80 bytes a plane line", CraftedFile({.YMax = 349, .BytesPerLine = 79}, data)},
      {"more than 350 lines", CraftedFile({.YMax = 350}, data)},
      {"last line before the first", CraftedFile({.YMin = 10, .YMax = 9}, data)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    host.Pictures.clear();
    FillPage(9);
    // A place outside the range checked below, so that the test sees the pointer being moved even
    // for a refused picture.
    pc::PlaceMousePointer(5, 6);
    if (c.File) WritePicture(folder, 3, *c.File);

    ShowPicture(3);

    EXPECT_TRUE(PageIs(9));
    EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_EQ(ShownPicture, 3);
    EXPECT_EQ(CurrentHero().Picture, 3);
    const pc::MouseState& mouse = pc::Mouse();
    EXPECT_EQ(mouse.HideCounter, -1);
    EXPECT_EQ(std::vector<int>({mouse.MinX, mouse.MaxX, mouse.MinY, mouse.MaxY}),
              std::vector<int>({10, 610, 295, 319}));
    EXPECT_EQ(std::vector<int>({mouse.X, mouse.Y}), std::vector<int>({423, 311}));
    EXPECT_EQ(pc::Display().VisualPage, 0);
  }
}

// Nothing but a regular file is read: a FIFO would keep the game waiting for a writer.
TEST_F(PictureLoadTest, PictureThatIsNoRegularFileIsRefusedWithoutWaiting) {
  // Must be the name that PictureFileName gives for picture 3. With another name the file would
  // merely be missing, which is noted as {3, false} too, and the test would pass without meeting
  // the FIFO.
  const std::string path = folder.Path() + "/bild3.pcx";
  int writer = -1;
  const struct {
    const char* Name;
    std::function<void()> Make;
  } cases[] = {
      {"a FIFO nobody writes to", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a FIFO holding a whole picture",
       [&] {
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         // Opened for both directions, so that on Linux the open succeeds with no reader there; a
         // non-blocking open for writing alone would fail. The descriptor stays open during
         // ShowPicture, since a pipe's contents are lost when its last end closes.
         writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
         ASSERT_GE(writer, 0);
         const Bytes file = CraftedFile({}, Runs(0x00, 320));
         ASSERT_EQ(write(writer, file.data(), file.size()), static_cast<ssize_t>(file.size()));
       }},
      {"a folder", [&] { ASSERT_TRUE(std::filesystem::create_directory(path)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    host.Pictures.clear();
    // The object of the case before is still there, and mkfifo fails on an existing path.
    std::filesystem::remove(path);
    c.Make();
    FillPage(9);

    ShowPicture(3);

    EXPECT_TRUE(PageIs(9));
    EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{3, false}}));
    if (writer >= 0) close(writer);
    writer = -1;
  }
}

TEST_F(PictureLoadTest, RefusedFileDoesNotSpoilTheNextLoad) {
  WritePicture(folder, 4, CraftedFile({.Version = 6}, Runs(0xFF, 320)));
  WritePicture(folder, 5, CraftedFile({}, Runs(0xFF, 320)));

  ShowPicture(4);
  ShowPicture(5);

  EXPECT_EQ(PlaneBytes(0, 2), Repeated(0xFF, 80));
  EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{4, false}, {5, true}}));
}

TEST_F(PictureLoadTest, PictureIsBuiltWhileTheOtherPageIsShown) {
  WritePicture(folder, 1, CraftedFile({}, Runs(0xFF, 320)));

  ShowPicture(1);

  EXPECT_EQ(host.VisualPagesDuringLoad, std::vector<int>{1});
  EXPECT_EQ(pc::Display().VisualPage, 0);
}

TEST_F(PictureLoadTest, ShowingTheShownPictureAgainDoesNothingAtAll) {
  WritePicture(folder, 7, CraftedFile({}, Runs(0xFF, 320)));
  ShowPicture(7);
  // From here on, what ShowPicture sets for a new picture gets a different value: page colour,
  // visual page, pointer and the hero's picture. The second call must leave them so.
  FillPage(12);
  pc::SetVisualPage(1);
  pc::ConfineMouseX(100, 200);
  pc::PlaceMousePointer(150, 20);
  pc::ShowMousePointer();
  CurrentHero().Picture = 2;
  const pc::MouseState before = pc::Mouse();

  ShowPicture(7);

  EXPECT_TRUE(PageIs(12));
  EXPECT_EQ(host.Pictures.size(), 1u);
  EXPECT_EQ(pc::Display().VisualPage, 1);
  EXPECT_EQ(CurrentHero().Picture, 2);
  const pc::MouseState& after = pc::Mouse();
  EXPECT_EQ(std::vector<int>({after.X, after.Y, after.MinX, after.MaxX, after.HideCounter}),
            std::vector<int>({before.X, before.Y, before.MinX, before.MaxX, before.HideCounter}));
}

TEST_F(PictureLoadTest, PictureZeroLoadsLikeAnyOtherUnlessNothingIsShownYet) {
  WritePicture(folder, 0, CraftedFile({}, Runs(0xFF, 80) + Runs(0, 240)));

  // After the reset ShownPicture is 0, so picture 0 counts as shown already and is not loaded,
  // though its file exists.
  ShowPicture(0);
  EXPECT_TRUE(host.Pictures.empty());
  EXPECT_TRUE(PageIs(0));

  ShownPicture = 5;
  ShowPicture(0);
  EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_EQ(PlaneBytes(0, 0), Repeated(0xFF, 80));
  EXPECT_EQ(ShownPicture, 0);
}

}  // namespace
