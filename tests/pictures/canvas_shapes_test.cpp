// Shapes and tones of the picture canvas: round things look round on the tall pixels, and tone
// steps leave no lone dots.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas.h"
#include "lone_pixels.h"

namespace {

struct Extent {
  int Width, Height, TopRowWidth;
};

Extent ExtentOf(const Mask& mask) {
  int topRow = 0;
  for (int x = mask.Left; x <= mask.Right; ++x) topRow += mask.Has(x, mask.Top);
  return {mask.Right - mask.Left + 1, mask.Bottom - mask.Top + 1, topRow};
}

TEST(CanvasShapesTest, ARoundShapeIsAboutOneAndAThirdTimesAsWideAsItIsHigh) {
  for (int radius : {5, 10, 16, 20, 30}) {
    SCOPED_TRACE("radius " + std::to_string(radius));
    Mask round;
    AddRound(round, 320, 175, radius);
    const Extent extent = ExtentOf(round);
    EXPECT_EQ(extent.Width, 2 * radius + 1);
    EXPECT_NEAR(double(extent.Width) / extent.Height, PixelAspect, 0.15);
    // No single pixel sticking out at the top.
    EXPECT_GE(extent.TopRowWidth, 2);
  }
}

TEST(CanvasShapesTest, ARoundShapeIsWholeAndSymmetric) {
  Mask round;
  AddRound(round, 100, 100, 12);
  for (int y = round.Top; y <= round.Bottom; ++y) {
    for (int dx = 0; dx <= 12; ++dx) {
      EXPECT_EQ(round.Has(100 - dx, y), round.Has(100 + dx, y)) << dx << "," << y;
      EXPECT_EQ(round.Has(100 + dx, y), round.Has(100 + dx, 200 - y)) << dx << "," << y;
    }
  }
  EXPECT_TRUE(round.Has(100, 100));
}

TEST(CanvasShapesTest, AStepRampPassesThroughItsTonesWithoutLoneDots) {
  Canvas canvas;
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      const double t = double(y) / (PictureHeight - 1) + std::sin(x * 0.05) * 0.02;
      canvas.Set(x, y, StepRamp(x, y, t, {Black, Blue, LightBlue, White}));
    }
  }
  EXPECT_EQ(LonePixelCount(canvas), 0);
  EXPECT_EQ(canvas.At(10, 0), Black);
  EXPECT_EQ(canvas.At(10, PictureHeight - 1), White);
  // Half way between two tones lies a checker of both.
  const int middle = (PictureHeight - 1) / 2;
  const int x = 0;  // sin(0) = 0: t is exactly y / (height - 1) here
  EXPECT_NE(canvas.At(x, middle), canvas.At(x, middle + 1));
  EXPECT_EQ(canvas.At(x, middle), canvas.At(x + 1, middle + 1));
}

}  // namespace
