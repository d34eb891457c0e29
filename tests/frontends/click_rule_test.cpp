// A click counts only over the box the game keeps its pointer in; positions off the picture map to
// screen pixels off the screen, never onto its edge.
#include "frontends/shared/click_rule.h"

#include <gtest/gtest.h>

#include "platform/mouse_driver.h"

namespace {

TEST(ClickRuleTest, HostPositionsMapToScreenPixelsRoundedDownOnBothSidesOfTheEdge) {
  struct Case {
    int Position, PictureSize, ScreenSize, Pixel;
  };
  // A picture 933 pixels wide shows 640 screen pixels; 480 lines show 350.
  const Case cases[] = {
      {0, 933, 640, 0},     {1, 933, 640, 0},     {2, 933, 640, 1},   {932, 933, 640, 639},
      {933, 933, 640, 640}, {-1, 933, 640, -1},   {-2, 933, 640, -2}, {-300, 933, 640, -206},
      {479, 480, 350, 349}, {480, 480, 350, 350}, {-1, 480, 350, -1}, {5, 0, 640, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Position) + " of " + std::to_string(c.PictureSize));
    EXPECT_EQ(frontend::ScreenPixelAt(c.Position, c.PictureSize, c.ScreenSize), c.Pixel);
  }
}

TEST(ClickRuleTest, OnlyPositionsOverTheGamesRangeCountEdgesIncluded) {
  pc::PowerOnMouse();
  pc::ConfineMouseX(10, 610);
  pc::ConfineMouseY(295, 319);
  const pc::Box range = frontend::GamePointerRange();
  EXPECT_EQ(range.Left, 10);
  EXPECT_EQ(range.Bottom, 319);
  struct Case {
    int X, Y;
    bool Counts;
  };
  const Case cases[] = {
      {10, 295, true},   {610, 319, true},  {300, 300, true}, {9, 300, false},   {611, 300, false},
      {300, 294, false}, {300, 320, false}, {-1, 300, false}, {300, 400, false}, {185, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    EXPECT_EQ(frontend::OverRange(range, c.X, c.Y), c.Counts);
  }
  pc::PowerOnMouse();
}

}  // namespace
