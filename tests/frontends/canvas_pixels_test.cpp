// Which screen pixel lies under a point of the canvas, at the sizes the page gives it.
#include "frontends/web/canvas_pixels.h"

#include <gtest/gtest.h>

namespace {

using pc::Point;
using web::ScreenPixelOnCanvas;

TEST(CanvasPixelsTest, PointsOfTheCanvasFallOnTheirScreenPixel) {
  struct Case {
    double X, Y, Width, Height;
    Point Expected;
  };
  const Case cases[] = {
      // Shown at its own size.
      {0, 0, 640, 350, {0, 0}},
      {639.9, 349.9, 640, 350, {639, 349}},
      {423, 311, 640, 350, {423, 311}},
      // 4:3 at twice the width: each screen pixel is 2 CSS pixels wide and 2.74 high.
      {1279, 959, 1280, 960, {639, 349}},
      {846, 854, 1280, 960, {423, 311}},
      {846, 853, 1280, 960, {423, 310}},
      {847.9, 855.7, 1280, 960, {423, 311}},
      {848, 855.9, 1280, 960, {424, 312}},
      // An odd page: the canvas 853.33 CSS pixels wide, 640 high.
      {426.66, 320, 853.33, 640, {319, 175}},
      {426.67, 320, 853.33, 640, {320, 175}},
      // Square pixels, smaller than the screen.
      {319.5, 174.9, 320, 175, {639, 349}},
      {0.49, 0.49, 320, 175, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " of " << c.Width << "x" << c.Height);
    EXPECT_EQ(ScreenPixelOnCanvas(c.X, c.Y, c.Width, c.Height), c.Expected);
  }
}

// The pointer can stand just beside the canvas while its events still arrive (at the edge, or
// in full screen around it): those points lie off the screen, and a click there counts for none
// of the game's boxes.
TEST(CanvasPixelsTest, PointsBesideTheCanvasLieOffTheScreen) {
  EXPECT_EQ(ScreenPixelOnCanvas(-0.5, 10, 1280, 960), (Point{-1, 3}));
  EXPECT_EQ(ScreenPixelOnCanvas(10, -3, 1280, 960), (Point{5, -2}));
  EXPECT_EQ(ScreenPixelOnCanvas(1280, 960, 1280, 960), (Point{640, 350}));
  // A canvas of no size (a page not laid out yet) gives no screen pixel.
  EXPECT_EQ(ScreenPixelOnCanvas(5, 5, 0, 0), (Point{-1, -1}));
}

}  // namespace
