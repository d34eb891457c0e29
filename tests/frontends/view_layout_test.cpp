// Tests of where the window shows the screen and how window pixels map back to screen pixels.
#include "frontends/sdl/view_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(const window::ViewLayout& v) {
  const window::Rect& p = v.Picture;
  return std::to_string(p.X) + "," + std::to_string(p.Y) + " " + std::to_string(p.Width) + "x" +
         std::to_string(p.Height) + " scale " + std::to_string(v.ScaleX) + "x" +
         std::to_string(v.ScaleY);
}

std::string Layout(int width, int height, bool aspect) {
  return Describe(window::LayoutView(width, height, aspect));
}

TEST(ViewLayoutTest, PictureIsCentredAtWholeLinesOrColumnsAndLetterboxed) {
  struct Case {
    int Width, Height;
    bool Aspect;
    const char* Expected;
  };
  const Case cases[] = {
      // 4:3 with whole columns: 1280 = 2 x 640.
      {1280, 960, true, "0,0 1280x960 scale 2x3"},
      // 4:3 with whole lines: 1050 = 3 x 350, the larger of the two choices.
      {1920, 1080, true, "260,15 1400x1050 scale 3x3"},
      {933, 700, true, "0,0 933x700 scale 2x2"},
      {932, 700, true, "146,110 640x480 scale 1x2"},
      {640, 480, true, "0,0 640x480 scale 1x2"},
      {500, 400, true, "16,25 467x350 scale 1x1"},
      // Too small for a whole multiple: the largest 4:3 picture.
      {400, 320, true, "0,10 400x300 scale 1x1"},
      // Square pixels: whole multiples in both directions.
      {1920, 1080, false, "0,15 1920x1050 scale 3x3"},
      {1280, 960, false, "0,130 1280x700 scale 2x2"},
      {640, 350, false, "0,0 640x350 scale 1x1"},
      {320, 240, false, "0,32 320x175 scale 1x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) +
                 (c.Aspect ? " at 4:3" : " square"));
    EXPECT_EQ(Layout(c.Width, c.Height, c.Aspect), c.Expected);
  }
}

const window::ViewLayout SampleViews[] = {
    window::LayoutView(1280, 960, true), window::LayoutView(1920, 1080, true),
    window::LayoutView(934, 700, true), window::LayoutView(640, 350, false),
    window::LayoutView(1500, 1000, false)};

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
  const window::ViewLayout view = window::LayoutView(1920, 1080, true);  // picture at 260,15
  struct Case {
    int X, Y, ScreenX, ScreenY;
  };
  const Case cases[] = {
      {0, 0, 0, 0},           {259, 14, 0, 0},        {260, 15, 0, 0},    {1659, 1064, 639, 349},
      {1660, 1065, 639, 349}, {1919, 1079, 639, 349}, {100, 540, 0, 175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    const window::Point p = window::WindowToScreen(view, c.X, c.Y);
    EXPECT_EQ(p.X, c.ScreenX);
    EXPECT_EQ(p.Y, c.ScreenY);
  }
}

// The toolbar strip, where the game keeps the pointer on the maps.
TEST(ViewLayoutTest, ConfinementRectangleHoldsExactlyTheWindowPixelsOfTheBox) {
  const int left = 10, top = 295, right = 610, bottom = 319;
  for (const window::ViewLayout& view : SampleViews) {
    SCOPED_TRACE(Describe(view));
    const window::Rect r = window::BoxToWindow(view, left, top, right, bottom);
    const window::Point first = window::WindowToScreen(view, r.X, r.Y);
    const window::Point last = window::WindowToScreen(view, r.X + r.Width - 1, r.Y + r.Height - 1);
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
