// Tests of the emulated EGA screen: primitives, viewport clipping, images and plane writes.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/host.h"
#include "support/fake_host.h"

namespace {

using pc::Box;

// Draws on the emulated screen and compares its pages, pixel by pixel, with a function that says
// which colour belongs at each place. A page holds one byte per pixel, row after row, and reading
// it directly gives screen coordinates whatever the viewport is. The display is one state shared
// by all tests, so the fixture initialises it before each of them, and several loops do so again
// for each case. Viewport, colours and line thickness stay set until changed, so a test sets them
// before it draws.
uint8_t ScreenPixel(int page, int x, int y) {
  return pc::Display().Pages[page][y * pc::ScreenWidth + x];
}

// The first pixel of the page whose colour is not what expected() says, as text.
std::string FirstMismatch(int page, const std::function<uint8_t(int, int)>& expected) {
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      if (ScreenPixel(page, x, y) != expected(x, y)) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
               std::to_string(ScreenPixel(page, x, y)) + ", expected " +
               std::to_string(expected(x, y));
      }
    }
  }
  // Empty text means that the whole page agrees. Tests compare with "" so that a failure prints
  // the place and both colours.
  return "";
}

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { pc::InitDisplay(); }
};

TEST_F(DisplayTest, RectangleOutlineIsOneOrThreePixelsCentredOnTheSides) {
  struct Case {
    int Thickness;
    Box Outer, Inner;  // the outline covers Outer without Inner
  };
  // Boxes include their corners. With thickness 3 the side at x 10 covers 9..11 and the one at 30
  // covers 29..31, so Outer runs from 9 to 31 and Inner from 12 to 28.
  const Case cases[] = {
      {1, {10, 20, 30, 40}, {11, 21, 29, 39}},
      {3, {9, 19, 31, 41}, {12, 22, 28, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("thickness " + std::to_string(c.Thickness));
    pc::InitDisplay();
    pc::SetColor(4);
    pc::SetLineThickness(c.Thickness);
    pc::Rectangle(10, 20, 30, 40);
    const auto expected = [&](int x, int y) -> uint8_t {
      return c.Outer.Contains(x, y) && !c.Inner.Contains(x, y) ? 4 : 0;
    };
    EXPECT_EQ(FirstMismatch(0, expected), "");
  }
}

TEST_F(DisplayTest, ThickDialogFrameIsCutAtTheDialogEdgeOnly) {
  // A dialog frame drawn at its own corners loses the outer line on the top and left only.
  pc::SetViewPort(200, 100, 400, 250, true);
  pc::SetLineThickness(3);
  pc::SetColor(8);
  pc::Rectangle(0, 0, 199, 149);
  // The left side lies at screen x 200 and would cover 199..201; the viewport cuts 199, so two
  // columns stay. The right side at 399 covers 398..400, all inside the viewport, which is one
  // pixel larger than the frame there.
  const Box outer{200, 100, 400, 250};
  const Box inner{202, 102, 397, 247};
  const auto expected = [&](int x, int y) -> uint8_t {
    return outer.Contains(x, y) && !inner.Contains(x, y) ? 8 : 0;
  };
  EXPECT_EQ(FirstMismatch(0, expected), "");
}

TEST_F(DisplayTest, ViewportMovesTheOriginAndClipsEveryPrimitive) {
  const Box view{100, 50, 199, 99};
  // The image is taken while the viewport is still the whole screen. It lives in this vector and
  // not on a page, so the InitDisplay before each case does not lose it.
  std::vector<uint8_t> image;
  pc::SetSolidFill(5);
  pc::Bar(0, 0, 30, 30);
  pc::GetImage(0, 0, 30, 30, image);

  struct Case {
    const char* Name;
    std::function<void()> Draw;
    Box Drawn;  // in screen coordinates, before clipping
    uint8_t Colour;
  };
  const std::string blocks(20, '\xDB');
  // Drawn is the viewport's origin plus the arguments. The text starts at 100 - 4 = 96, and 20
  // glyphs of 8 pixels end at 255; the view leaves x 100..199 and y 95..99 of it. The image keeps
  // its own colour 5 although 7 is set for drawing.
  const Case cases[] = {
      {"bar", [] { pc::Bar(-10, -10, 500, 500); }, {90, 40, 600, 550}, 7},
      {"text", [&] { pc::OutTextXY(-4, 45, blocks); }, {96, 95, 255, 102}, 7},
      {"pixel at the origin", [] { pc::PutPixel(0, 0, 7); }, {100, 50, 100, 50}, 7},
      {"pixel beyond the right edge", [] { pc::PutPixel(100, 0, 7); }, {200, 50, 200, 50}, 7},
      {"image", [&] { pc::PutImage(85, -10, image, pc::PutMode::Replace); }, {185, 40, 215, 70}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pc::InitDisplay();
    pc::SetViewPort(view.Left, view.Top, view.Right, view.Bottom, true);
    pc::SetColor(7);
    pc::SetSolidFill(7);
    pc::SetLineThickness(3);
    c.Draw();
    const auto expected = [&](int x, int y) -> uint8_t {
      return view.Contains(x, y) && c.Drawn.Contains(x, y) ? c.Colour : 0;
    };
    EXPECT_EQ(FirstMismatch(0, expected), "");
  }
}

TEST_F(DisplayTest, ThickRectangleAcrossTheViewportEdgeKeepsTheSidesInside) {
  pc::SetViewPort(100, 50, 199, 99, true);
  pc::SetLineThickness(3);
  pc::SetColor(7);
  pc::Rectangle(-5, -5, 99, 49);
  // Left and top sides fall outside; the right side (x 198..200) and bottom (y 98..100) are cut.
  const auto expected = [](int x, int y) -> uint8_t {
    const bool inView = x >= 100 && x <= 199 && y >= 50 && y <= 99;
    return inView && (x >= 198 || y >= 98) ? 7 : 0;
  };
  EXPECT_EQ(FirstMismatch(0, expected), "");
}

TEST_F(DisplayTest, WithoutClippingDrawingPassesTheViewportButNotTheScreen) {
  pc::SetViewPort(600, 300, 619, 319, false);
  pc::SetSolidFill(2);
  pc::Bar(-10, -10, 100, 100);
  pc::SetColor(2);
  pc::OutTextXY(-700, -400, std::string(200, '\xDB'));
  pc::Rectangle(-1000, 30, 1000, 31);
  // The origin still moves without clipping: the bar starts at (590, 290) and runs to the edge of
  // the screen. The text begins at (-100, -100), and all its rows are above the screen. Of the
  // rectangle only the long sides at y 330 and 331 are seen, as its ends lie far to the left and
  // right.
  const auto expected = [](int x, int y) -> uint8_t {
    return (x >= 590 && y >= 290) || y == 330 || y == 331 ? 2 : 0;
  };
  EXPECT_EQ(FirstMismatch(0, expected), "");
}

TEST_F(DisplayTest, GetPixelReadsRelativeToTheViewportAndBlackOffTheScreen) {
  pc::PutPixel(150, 60, 12);
  pc::SetViewPort(100, 50, 199, 99, true);
  EXPECT_EQ(pc::GetPixel(50, 10), 12);
  // With the origin at (100, 50) this is screen x -1, the first column off the left edge; the next
  // call reads row 450, below the last row 349.
  EXPECT_EQ(pc::GetPixel(-101, 0), 0);
  EXPECT_EQ(pc::GetPixel(0, 400), 0);
}

TEST_F(DisplayTest, TextDrawsOnlyTheGlyphsSetPixelsOverTheBackground) {
  pc::SetSolidFill(1);
  pc::Bar(0, 0, 100, 20);
  pc::SetColor(14);
  const std::string text = "Ab \x84";
  pc::OutTextXY(3, 5, text);
  for (size_t k = 0; k < text.size(); ++k) {
    const pc::Glyph& glyph = pc::GlyphOf(static_cast<uint8_t>(text[k]));
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The highest bit of a glyph row is its leftmost pixel.
        const bool set = glyph[row] & (0x80 >> column);
        EXPECT_EQ(pc::GetPixel(3 + 8 * static_cast<int>(k) + column, 5 + row), set ? 14 : 1)
            << "character " << k << " row " << row << " column " << column;
      }
    }
  }
  // Around the text's cells nothing changed.
  const auto expected = [](int x, int y) -> uint8_t {
    // Four glyphs cover x 3..34 and y 5..12. That area was checked bit by bit above, so here it is
    // compared with itself and only its surroundings count.
    const bool inText = x >= 3 && x < 35 && y >= 5 && y < 13;
    const bool inBar = x <= 100 && y <= 20;
    return inText ? pc::GetPixel(x, y) : inBar ? 1 : 0;
  };
  EXPECT_EQ(FirstMismatch(0, expected), "");
}

// Text cut by the drawing box: whole glyph rows at once in the middle, part of a row at each edge
// of the box or of the screen, rows cut off at the top and the bottom.
TEST_F(DisplayTest, TextIsCutAtEveryEdgeOfTheDrawingBox) {
  struct Case {
    const char* Name;
    Box View;
    bool Clip;
    int X, Y;  // in viewport coordinates
  };
  const Case cases[] = {
      {"left and top of the screen", {0, 0, 639, 349}, true, -5, -3},
      {"right and bottom of the screen", {0, 0, 639, 349}, true, 600, 345},
      {"inside a viewport, cut on every side", {101, 53, 170, 57}, true, -3, -2},
      {"a viewport one pixel wide", {203, 0, 203, 349}, true, -6, 100},
      {"without clipping, cut by the screen only", {620, 340, 639, 349}, false, -9, 5},
  };
  const std::string text = "\xDB\x84Wg\xDB.|\xDBMx";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pc::InitDisplay();
    for (int y = 0; y < pc::ScreenHeight; ++y) {
      // The pattern uses colours 0 to 6, so the text's 9 stands out everywhere, and neighbouring
      // pixels differ, so a background moved or overwritten by the clipping is noticed.
      for (int x = 0; x < pc::ScreenWidth; ++x) pc::PutPixel(x, y, (x + 3 * y) % 7);
    }
    const pc::Page background = pc::Display().Pages[0];
    pc::SetViewPort(c.View.Left, c.View.Top, c.View.Right, c.View.Bottom, c.Clip);
    pc::SetColor(9);
    pc::OutTextXY(c.X, c.Y, text);
    // Without clipping the viewport still gives the origin but no longer limits the drawing: the
    // last case starts at x 620 - 9 = 611 and is expected to show left of its own viewport.
    const Box drawable = c.Clip ? c.View : pc::WholeScreen;
    const int left = c.View.Left + c.X, top = c.View.Top + c.Y;
    const auto expected = [&](int x, int y) -> uint8_t {
      // Outside the text k and y - top can be out of range. onText is tested first, and && then
      // skips the reads of text[k] and of the glyph row, so that order must stay.
      const int k = (x - left) / 8;
      const bool onText = x >= left && y >= top && y < top + 8 && k < static_cast<int>(text.size());
      const bool set = onText && (pc::GlyphOf(static_cast<uint8_t>(text[k]))[y - top] &
                                  (0x80 >> ((x - left) % 8)));
      return set && drawable.Contains(x, y) ? 9 : background[y * pc::ScreenWidth + x];
    };
    EXPECT_EQ(FirstMismatch(0, expected), "");
  }
}

// Keeps what the display reports through NoteText. The test only creates the host and hands it to
// nobody, so text drawn during its lifetime has to reach it by that alone. The text is copied into
// a string because a string_view does not own its characters.
class RecordingHost : public FakeHost {
 public:
  struct Note {
    int X, Y, Colour;
    std::string Text;
    bool operator==(const Note&) const = default;
  };
  std::vector<Note> Notes;

  void NoteText(int x, int y, int colour, std::string_view cp437) override {
    Notes.push_back({x, y, colour, std::string(cp437)});
  }
};

TEST_F(DisplayTest, TextIsNotedToTheHostAtItsScreenPosition) {
  std::vector<RecordingHost::Note> notes;
  {
    RecordingHost host;
    pc::OutTextXY(10, 340, "Hallo");
    pc::SetViewPort(200, 100, 399, 249, true);
    pc::SetColor(0);
    pc::OutTextXY(10, 5, "Gr\x81\xE1");
    // Clipped away completely, the text was still drawn as far as the game knows.
    pc::OutTextXY(500, 5, "weg");
    // Copied out because the host and its Notes end with this block.
    notes = host.Notes;
  }
  // Positions are on the screen: 200 + 10 = 210 and 100 + 5 = 105. The last one, 200 + 500 = 700,
  // is beyond the screen and noted all the same. Colour 15 is the one InitDisplay sets.
  const std::vector<RecordingHost::Note> expected = {
      {10, 340, 15, "Hallo"}, {210, 105, 0, "Gr\x81\xE1"}, {700, 105, 0, "weg"}};
  EXPECT_EQ(notes, expected);
}

TEST_F(DisplayTest, ImageRoundTripsThroughGetAndPut) {
  for (int x = 10; x <= 14; ++x) {
    for (int y = 10; y <= 12; ++y) pc::PutPixel(x, y, (x * 3 + y) & 15);
  }
  std::vector<uint8_t> image;
  pc::GetImage(10, 10, 14, 12, image);
  ASSERT_EQ(image.size(), pc::ImageSize(10, 10, 14, 12));
  // An image is a header of four bytes, width and height with the low byte first, followed by one
  // byte per pixel: 4 + 5 * 3 = 19 bytes here.
  EXPECT_EQ(image.size(), 4u + 5 * 3);
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 4),
            (std::vector<uint8_t>{5, 0, 3, 0}));

  pc::PutImage(300, 200, image, pc::PutMode::Replace);
  for (int dx = 0; dx < 5; ++dx) {
    for (int dy = 0; dy < 3; ++dy) {
      EXPECT_EQ(pc::GetPixel(300 + dx, 200 + dy), pc::GetPixel(10 + dx, 10 + dy));
    }
  }
}

TEST_F(DisplayTest, ImageIsTakenAndPutRelativeToTheViewport) {
  pc::PutPixel(251, 152, 9);
  pc::SetViewPort(250, 150, 300, 200, true);
  std::vector<uint8_t> image;
  pc::GetImage(0, 0, 2, 2, image);
  // Screen pixel (251, 152) is (1, 2) in the viewport. Pixels follow row by row, so in an image 3
  // wide it comes after the header and two rows, at index 4 + 2 * 3 + 1 = 11. Put at (10, 20) it
  // lands on (250 + 10 + 1, 150 + 20 + 2).
  EXPECT_EQ(image[4 + 2 * 3 + 1], 9);
  pc::PutImage(10, 20, image, pc::PutMode::Replace);
  pc::SetViewPort(0, 0, pc::GetMaxX(), pc::GetMaxY(), true);
  EXPECT_EQ(pc::GetPixel(261, 172), 9);
}

TEST_F(DisplayTest, ExclusiveOrCombinesAndASecondPutRestores) {
  pc::SetSolidFill(6);
  pc::Bar(0, 0, 639, 349);
  // Two pixels in one row, 15 and 3. Over colour 6 they give 9 and 5, and the same values combined
  // once more give 6 again.
  std::vector<uint8_t> image = {2, 0, 1, 0, 0x0F, 0x03};
  pc::PutImage(40, 30, image, pc::PutMode::ExclusiveOr);
  EXPECT_EQ(pc::GetPixel(40, 30), 6 ^ 0x0F);
  EXPECT_EQ(pc::GetPixel(41, 30), 6 ^ 0x03);
  pc::PutImage(40, 30, image, pc::PutMode::ExclusiveOr);
  EXPECT_EQ(FirstMismatch(0, [](int, int) -> uint8_t { return 6; }), "");
}

TEST_F(DisplayTest, WideImagesAreReplacedOrCombinedPixelByPixel) {
  // 21 pixels a row: two words of 8 and 5 more; the high bits of each byte are no colour.
  std::vector<uint8_t> image = {21, 0, 3, 0};
  for (int i = 0; i < 21 * 3; ++i) image.push_back(static_cast<uint8_t>(i * 37 + 5));
  for (pc::PutMode mode : {pc::PutMode::Replace, pc::PutMode::ExclusiveOr}) {
    pc::InitDisplay();
    for (int x = 0; x < 40; ++x) pc::PutPixel(x, 11, x % 16);
    pc::SetViewPort(3, 10, 21, 349, true);  // cuts the first and the last pixels of each row
    pc::PutImage(-2, 1, image, mode);
    pc::SetViewPort(0, 0, 639, 349, true);
    for (int x = 0; x < 40; ++x) {
      // The image starts at screen x 3 - 2 = 1 and y 10 + 1 = 11, so its first row is the one
      // compared. Outside the viewport value is read but does not count, and the index stays
      // within the vector: x 0 reads the last header byte, x 39 a pixel of the second row.
      const int column = x - 1;
      const uint8_t before = static_cast<uint8_t>(x % 16);
      const uint8_t value = static_cast<uint8_t>(image[4 + column] & 15);
      const bool inside = x >= 3 && x <= 21;
      const uint8_t expected = !inside                        ? before
                               : mode == pc::PutMode::Replace ? value
                                                              : before ^ value;
      EXPECT_EQ(pc::GetPixel(x, 11), expected) << "pixel " << x;
    }
  }
}

TEST_F(DisplayTest, SavedBackgroundPutBackLeavesTheScreenAsBefore) {
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) pc::PutPixel(x, y, (x ^ y) & 15);
  }
  const pc::Page before = pc::Display().Pages[0];
  std::vector<uint8_t> background;
  // A token of 2 by 2 pixels, the size of the area taken next; that area must be taken before the
  // token covers it. Its column at x -1 is off the screen but still has to count in the saved
  // image, or column 0 would come back in the wrong place.
  std::vector<uint8_t> token = {2, 0, 2, 0, 11, 11, 11, 11};
  pc::GetImage(-1, 348, 0, 349, background);  // reaches off the screen
  pc::PutImage(-1, 348, token, pc::PutMode::Replace);
  EXPECT_EQ(pc::GetPixel(0, 349), 11);
  pc::PutImage(-1, 348, background, pc::PutMode::Replace);
  EXPECT_TRUE(pc::Display().Pages[0] == before);
}

TEST_F(DisplayTest, MalformedImageIsIgnored) {
  // The header promises 4 * 4 = 16 pixels and three follow. The second image does not even have a
  // whole header. Neither may draw a part of itself.
  const std::vector<uint8_t> truncated = {4, 0, 4, 0, 1, 2, 3};
  pc::PutImage(0, 0, truncated, pc::PutMode::Replace);
  pc::PutImage(0, 0, std::vector<uint8_t>{1, 0}, pc::PutMode::Replace);
  EXPECT_EQ(FirstMismatch(0, [](int, int) -> uint8_t { return 0; }), "");
}

TEST_F(DisplayTest, PlaneWriteSetsAndClearsOnePlaneBitPerPixel) {
  pc::SetSolidFill(0b1010);
  pc::Bar(0, 7, 639, 7);
  const uint8_t set[] = {0x81, 0x00};
  pc::WritePlaneLine(7, 0, set, 2);
  const uint8_t clear[] = {0x00};
  pc::WritePlaneLine(7, 3, clear, 1);
  // 0x81 sets plane 0 for pixels 0 and 7, which turns 1010 into 1011 there. Clearing plane 3 for
  // the first eight pixels then leaves 0011 and 0010. The second byte, 0x00, clears a bit that was
  // not set, so pixels 8..15 keep 1010.
  const uint8_t expected[] = {0b0011, 0b0010, 0b0010, 0b0010, 0b0010, 0b0010, 0b0010, 0b0011,
                              0b1010, 0b1010, 0b1010, 0b1010, 0b1010, 0b1010, 0b1010, 0b1010};
  for (int x = 0; x < 16; ++x) EXPECT_EQ(pc::GetPixel(x, 7), expected[x]) << "pixel " << x;
  EXPECT_EQ(pc::GetPixel(16, 7), 0b1010);
  EXPECT_EQ(pc::GetPixel(0, 6), 0);
  EXPECT_EQ(pc::GetPixel(0, 8), 0);
}

TEST_F(DisplayTest, FourPlaneWritesBuildTheColours) {
  // Pixels 0..15 get the colours 0..15.
  const uint8_t planes[4][2] = {{0x55, 0x55}, {0x33, 0x33}, {0x0F, 0x0F}, {0x00, 0xFF}};
  // Each plane gives one bit of the colour, plane 0 the lowest. Pixel 5 has its bit set in 0x55
  // and 0x0F but not in 0x33 or 0x00, so its colour is 1 + 4 = 5.
  for (int plane = 0; plane < 4; ++plane) pc::WritePlaneLine(349, plane, planes[plane], 2);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(pc::GetPixel(x, 349), x);
}

TEST_F(DisplayTest, PlaneWritesGoToPageZeroWhateverTheDrawingState) {
  pc::SetActivePage(1);
  pc::SetViewPort(300, 100, 310, 110, true);
  const uint8_t full[pc::BytesPerPlaneLine + 5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  pc::WritePlaneLine(0, 1, full, 7);
  pc::WritePlaneLine(pc::ScreenHeight, 1, full, 7);
  // Seven bytes are 56 pixels, and plane 1 alone is colour 2. The write to line ScreenHeight, one
  // below the last, must leave no trace.
  EXPECT_EQ(FirstMismatch(0, [](int x, int y) -> uint8_t { return y == 0 && x < 56 ? 2 : 0; }), "");
  EXPECT_EQ(FirstMismatch(1, [](int, int) -> uint8_t { return 0; }), "");
}

TEST_F(DisplayTest, PlaneWriteTakesAtMostOneLine) {
  std::vector<uint8_t> tooLong(pc::BytesPerPlaneLine + 10, 0xFF);
  pc::WritePlaneLine(3, 2, tooLong.data(), static_cast<int>(tooLong.size()));
  EXPECT_EQ(FirstMismatch(0, [](int, int y) -> uint8_t { return y == 3 ? 4 : 0; }), "");
}

TEST_F(DisplayTest, DrawingGoesToTheActivePage) {
  pc::SetActivePage(1);
  pc::SetSolidFill(3);
  pc::Bar(0, 0, 9, 9);
  EXPECT_EQ(ScreenPixel(1, 5, 5), 3);
  EXPECT_EQ(ScreenPixel(0, 5, 5), 0);
  EXPECT_EQ(pc::Display().VisualPage, 0);
}

TEST_F(DisplayTest, RevisionCountsChangesOfWhatIsShown) {
  const struct {
    const char* Name;
    std::function<void()> Act;
    bool Changes;
  } cases[] = {
      {"bar", [] { pc::Bar(0, 0, 1, 1); }, true},
      {"text", [] { pc::OutTextXY(0, 0, "A"); }, true},
      {"plane write", [] { pc::WritePlaneLine(0, 0, std::vector<uint8_t>{1}.data(), 1); }, true},
      {"page switch", [] { pc::SetVisualPage(1); }, true},
      {"drawing clipped away", [] { pc::Bar(700, 0, 800, 10); }, false},
      {"reading pixels", [] { (void)pc::GetPixel(0, 0); }, false},
      {"taking an image",
       [] {
         std::vector<uint8_t> image;
         pc::GetImage(0, 0, 10, 10, image);
       },
       false},
  };
  // The display is not initialised between these cases, so their order counts. After the page
  // switch page 1 is shown while drawing still goes to page 0; a case that should change the shown
  // picture by drawing belongs before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const uint64_t before = pc::Display().Revision;
    c.Act();
    EXPECT_EQ(pc::Display().Revision != before, c.Changes);
  }
}

TEST_F(DisplayTest, InitDisplayResetsPagesAndDrawingState) {
  pc::SetActivePage(1);
  pc::SetVisualPage(1);
  pc::SetSolidFill(4);
  pc::Bar(0, 0, 639, 349);
  pc::SetViewPort(10, 10, 20, 20, false);
  pc::SetColor(2);
  pc::SetLineThickness(3);
  const uint64_t revision = pc::Display().Revision;

  pc::InitDisplay();
  const pc::DisplayState& display = pc::Display();
  EXPECT_EQ(FirstMismatch(1, [](int, int) -> uint8_t { return 0; }), "");
  EXPECT_EQ(display.ActivePage, 0);
  EXPECT_EQ(display.VisualPage, 0);
  EXPECT_EQ(display.View.Left, 0);
  EXPECT_EQ(display.View.Top, 0);
  EXPECT_EQ(display.View.Right, 639);
  EXPECT_EQ(display.View.Bottom, 349);
  EXPECT_TRUE(display.View.Clip);
  EXPECT_EQ(display.Colour, 15);
  EXPECT_EQ(display.FillColour, 15);
  EXPECT_EQ(display.LineThickness, 1);
  // Revision goes on counting through the reset. Started afresh, it could meet a number that
  // somebody had kept from before, and the cleared screen would look unchanged to them.
  EXPECT_GT(display.Revision, revision);
}

TEST_F(DisplayTest, LargestCoordinatesReachTheLastPixelWhateverTheViewport) {
  // A dialog opens the whole screen again with GetMaxX and GetMaxY from inside its own viewport.
  pc::SetViewPort(200, 100, 399, 249, true);
  pc::SetViewPort(0, 0, pc::GetMaxX(), pc::GetMaxY(), true);
  pc::SetSolidFill(5);
  // The bar stops one pixel short, so the last column and row stay black apart from the corner.
  // Limits taken from the dialog's viewport, 199 and 149, would leave most of the screen black.
  pc::Bar(0, 0, pc::GetMaxX() - 1, pc::GetMaxY() - 1);
  pc::PutPixel(pc::GetMaxX(), pc::GetMaxY(), 9);
  const auto expected = [](int x, int y) -> uint8_t {
    if (x == pc::ScreenWidth - 1 && y == pc::ScreenHeight - 1) return 9;
    return x < pc::ScreenWidth - 1 && y < pc::ScreenHeight - 1 ? 5 : 0;
  };
  EXPECT_EQ(FirstMismatch(0, expected), "");
}

}  // namespace
