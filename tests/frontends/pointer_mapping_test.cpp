// Where the game's pointer stands for the host pointer, held inside the range the game sets.
#include "frontends/sdl/pointer_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using window::Point;
using window::ViewLayout;

// The toolbar strip, where the game keeps the pointer at the command prompt.
constexpr pc::Box Toolbar{10, 295, 610, 319};

std::string Describe(const Point& p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

TEST(PointerMappingTest, HostPositionMapsToTheScreenPixelUnderItHeldInsideTheRange) {
  const ViewLayout window = window::LayoutView(933, 700, true);
  const ViewLayout sideBars = window::LayoutView(1920, 1080, true);  // picture from x = 240
  // Window positions given as the middle of a screen pixel's window pixels, so they read as
  // screen positions.
  const auto at = [](const ViewLayout& view, int x, int y) {
    return window::ScreenToWindow(view, x, y);
  };
  struct Case {
    const char* Where;
    const ViewLayout& View;
    Point Host;
    Point Game;
    bool HostHidden;
  };
  const Case cases[] = {
      {"inside the strip", window, at(window, 300, 300), {300, 300}, true},
      {"on its top left corner", window, at(window, 10, 295), {10, 295}, true},
      {"on its bottom right corner", window, at(window, 610, 319), {610, 319}, true},
      {"over the map above it", window, at(window, 200, 100), {200, 295}, false},
      {"below it", window, at(window, 640 - 1, 349), {610, 319}, false},
      {"left of it", window, at(window, 5, 300), {10, 300}, false},
      {"on the bar left of the picture", sideBars, {100, 600}, {10, 295}, false},
      {"on the bar right of the picture", sideBars, {1900, 1000}, {610, 319}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Where);
    EXPECT_EQ(Describe(window::GamePointerAt(c.View, c.Host.X, c.Host.Y, Toolbar)),
              Describe(c.Game));
    EXPECT_EQ(window::OverRange(c.View, c.Host.X, c.Host.Y, Toolbar), c.HostHidden);
  }
}

TEST(PointerMappingTest, TheHostPointerHidesOnExactlyTheWindowPixelsOfTheRange) {
  for (const ViewLayout& view :
       {window::LayoutView(933, 700, true), window::LayoutView(933, 700, false),
        window::LayoutView(1920, 1080, true)}) {
    const window::Rect box =
        window::BoxToWindow(view, Toolbar.Left, Toolbar.Top, Toolbar.Right, Toolbar.Bottom);
    const int right = box.X + box.Width - 1, bottom = box.Y + box.Height - 1;
    EXPECT_TRUE(window::OverRange(view, box.X, box.Y, Toolbar));
    EXPECT_TRUE(window::OverRange(view, right, bottom, Toolbar));
    EXPECT_FALSE(window::OverRange(view, box.X - 1, box.Y, Toolbar));
    EXPECT_FALSE(window::OverRange(view, box.X, box.Y - 1, Toolbar));
    EXPECT_FALSE(window::OverRange(view, right + 1, bottom, Toolbar));
    EXPECT_FALSE(window::OverRange(view, right, bottom + 1, Toolbar));
    // Wherever the host pointer hides, the game's pointer stands right under it.
    const Point under = window::WindowToScreen(view, right, bottom);
    EXPECT_EQ(Describe(window::GamePointerAt(view, right, bottom, Toolbar)), Describe(under));
  }
}

// With the whole screen as range the host pointer hides over the whole picture and nowhere else.
TEST(PointerMappingTest, AWholeScreenRangeHidesTheHostPointerOnlyOverThePicture) {
  const ViewLayout view = window::LayoutView(1920, 1080, false);  // picture at 0,15 1920x1050
  const pc::Box whole = pc::WholeScreen;
  EXPECT_FALSE(window::OverRange(view, 960, 14, whole));
  EXPECT_TRUE(window::OverRange(view, 960, 15, whole));
  EXPECT_TRUE(window::OverRange(view, 960, 1064, whole));
  EXPECT_FALSE(window::OverRange(view, 960, 1065, whole));
}

}  // namespace
