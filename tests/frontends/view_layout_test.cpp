// Tests of where the window shows the screen and how window pixels map back to screen pixels.
#include "frontends/sdl/view_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the window geometry in both directions: from a window size to the picture's rectangle,
// and between window pixels and screen pixels. Layouts are compared as text such as "240,0
// 1440x1080", position before size, so a mismatch shows the whole rectangle. Fixed tables pin down
// rounding and edges, while the round trip and the box test run over a shared set of sample views,
// relying on the mappings agreeing with each other.
std::string Describe(const window::ViewLayout& v) {
  const window::Rect& p = v.Picture;
  return std::to_string(p.X) + "," + std::to_string(p.Y) + " " + std::to_string(p.Width) + "x" +
         std::to_string(p.Height);
}

std::string Layout(int width, int height, bool aspect) {
  return Describe(window::LayoutView(width, height, aspect));
}

TEST(ViewLayoutTest, PictureFillsTheWindowAsFarAsItsShapeAllowsAndIsCentred) {
  struct Case {
    int Width, Height;
    bool Aspect;
    const char* Expected;
  };
  // One side fills the window and the other follows from the shape, with the spare space halved
  // and rounded down. 500 wide at 4:3 gives 375 lines, and the 25 left over put the picture at 12.
  // 933 wide with square pixels gives 933 * 350 / 640 = 510 lines, placed at 95.
  const Case cases[] = {
      // 4:3, an EGA monitor's shape.
      {1280, 960, true, "0,0 1280x960"},
      {1920, 1080, true, "240,0 1440x1080"},
      {933, 700, true, "0,0 933x700"},
      {932, 700, true, "0,0 932x699"},
      {500, 400, true, "0,12 500x375"},
      {400, 320, true, "0,10 400x300"},
      // Square pixels: 640:350, filling the width or the height.
      {933, 700, false, "0,95 933x510"},
      {1920, 1080, false, "0,15 1920x1050"},
      {1280, 960, false, "0,130 1280x700"},
      {2000, 700, false, "360,0 1280x700"},
      {640, 350, false, "0,0 640x350"},
      {320, 240, false, "0,32 320x175"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) +
                 (c.Aspect ? " at 4:3" : " square"));
    EXPECT_EQ(Layout(c.Width, c.Height, c.Aspect), c.Expected);
  }
}

// The first window shows the screen's lines a whole number of times and leaves the desktop a
// tenth of its height for panels and frames.
TEST(ViewLayoutTest, FirstWindowIsTheLargestWholeNumberOfLinesThatFits) {
  struct Case {
    int UsableWidth, UsableHeight, Width, Height;
  };
  // Of 1024 lines a tenth is kept back, leaving 921: two times 350 fits, three times does not, and
  // 700 * 4 / 3 gives 933 columns. 1400 lines leave 1260, enough for three times. The last case
  // has room for not even one, yet the size stays at 350 lines.
  const Case cases[] = {
      {1280, 1024, 933, 700}, {1920, 1050, 933, 700}, {2560, 1400, 1400, 1050},
      {800, 600, 467, 350},   {300, 200, 467, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.UsableWidth) + "x" + std::to_string(c.UsableHeight));
    const window::Point size = window::FirstWindowSize(c.UsableWidth, c.UsableHeight, true);
    EXPECT_EQ(size.X, c.Width);
    EXPECT_EQ(size.Y, c.Height);
  }
}

const window::ViewLayout SampleViews[] = {
    window::LayoutView(1280, 960, true), window::LayoutView(1920, 1080, true),
    window::LayoutView(934, 700, true), window::LayoutView(640, 350, false),
    window::LayoutView(1500, 1000, false)};

// This can hold only while the picture is at least 640x350. In a smaller one several screen pixels
// would share a window pixel, which can map back to just one of them, so a new sample view must
// not go below that size.
TEST(ViewLayoutTest, EveryScreenPixelMapsToAWindowPixelThatMapsBack) {
  for (const window::ViewLayout& view : SampleViews) {
    SCOPED_TRACE(Describe(view));
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      ASSERT_EQ(window::WindowToScreen(view, window::ScreenToWindow(view, x, 0).X, 0).X, x);
    }
    for (int y = 0; y < pc::ScreenHeight; ++y) {
      ASSERT_EQ(window::WindowToScreen(view, 0, window::ScreenToWindow(view, 0, y).Y).Y, y);
    }
  }
}

TEST(ViewLayoutTest, WindowPixelsOutsideThePictureMapToTheNearestEdge) {
  // 4:3 with bars left and right (picture at 240,0), square pixels with bars above and below
  // (picture at 0,15).
  const window::ViewLayout sideBars = window::LayoutView(1920, 1080, true);
  const window::ViewLayout topBars = window::LayoutView(1920, 1080, false);
  struct Case {
    const window::ViewLayout& View;
    int X, Y, ScreenX, ScreenY;
  };
  const Case cases[] = {
      {sideBars, 0, 0, 0, 0},           {sideBars, 239, 0, 0, 0},
      {sideBars, 240, 0, 0, 0},         {sideBars, 1679, 1079, 639, 349},
      {sideBars, 1680, 1079, 639, 349}, {sideBars, 1919, 540, 639, 175},
      {sideBars, 100, 540, 0, 175},     {topBars, 960, 0, 320, 0},
      {topBars, 0, 14, 0, 0},           {topBars, 1919, 1065, 639, 349},
      {topBars, 1919, 1079, 639, 349},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.View) + " at " + std::to_string(c.X) + "," + std::to_string(c.Y));
    const window::Point p = window::WindowToScreen(c.View, c.X, c.Y);
    EXPECT_EQ(p.X, c.ScreenX);
    EXPECT_EQ(p.Y, c.ScreenY);
  }
}

// The toolbar strip, where the game keeps the pointer on the maps.
TEST(ViewLayoutTest, ConfinementRectangleHoldsExactlyTheWindowPixelsOfTheBox) {
  // Both ends belong to the box. It must also stay clear of the screen's edges, because the pixels
  // just outside are expected to map one further, and at an edge they would be held to the edge
  // instead.
  const int left = 10, top = 295, right = 610, bottom = 319;
  for (const window::ViewLayout& view : SampleViews) {
    SCOPED_TRACE(Describe(view));
    const window::Rect r = window::BoxToWindow(view, left, top, right, bottom);
    const window::Point first = window::WindowToScreen(view, r.X, r.Y);
    const window::Point last = window::WindowToScreen(view, r.X + r.Width - 1, r.Y + r.Height - 1);
    // One step out diagonally from each corner tests both axes at once. At 1280x960 a screen
    // column is two window columns, so the box covers columns 20 to 1221, and 19 and 1222 must
    // give 9 and 611.
    const window::Point before = window::WindowToScreen(view, r.X - 1, r.Y - 1);
    const window::Point after = window::WindowToScreen(view, r.X + r.Width, r.Y + r.Height);
    EXPECT_EQ(first.X, left);
    EXPECT_EQ(first.Y, top);
    EXPECT_EQ(last.X, right);
    EXPECT_EQ(last.Y, bottom);
    EXPECT_EQ(before.X, left - 1);
    EXPECT_EQ(before.Y, top - 1);
    EXPECT_EQ(after.X, right + 1);
    EXPECT_EQ(after.Y, bottom + 1);
  }
}

}  // namespace
