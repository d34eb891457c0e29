// The measure of speckle: which pixels stand alone among other colours.
#include "lone_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "artwork.h"

namespace {

Canvas Plain(uint8_t colour) {
  Canvas canvas;
  canvas.Pixels.fill(colour);
  return canvas;
}

TEST(LonePixelsTest, ADotOnPlainGroundStandsAloneButAClusterDoesNot) {
  Canvas canvas = Plain(Green);
  canvas.Set(100, 100, LightGreen);
  canvas.Set(200, 100, LightGreen);
  canvas.Set(201, 101, LightGreen);  // a diagonal pair: each has a neighbour of its colour
  canvas.Set(300, 100, Yellow);
  canvas.Set(301, 100, Yellow);
  EXPECT_TRUE(StandsAlone(canvas, 100, 100));
  EXPECT_FALSE(StandsAlone(canvas, 200, 100));
  EXPECT_FALSE(StandsAlone(canvas, 300, 100));
  EXPECT_FALSE(StandsAlone(canvas, 101, 100));  // the ground beside the dot
  EXPECT_EQ(LonePixelCount(canvas), 1);
}

TEST(LonePixelsTest, ACheckerDitherHasNoLonePixelsButOnePixelInFourHas) {
  Canvas checker = Plain(Blue);
  Canvas quarter = Plain(Blue);
  for (int y = 10; y < 50; ++y) {
    for (int x = 10; x < 50; ++x) {
      if ((x + y) % 2 == 0) checker.Set(x, y, LightBlue);
      if (x % 2 == 0 && y % 2 == 0) quarter.Set(x, y, LightBlue);
    }
  }
  EXPECT_EQ(LonePixelCount(checker), 0);
  EXPECT_EQ(LonePixelCount(quarter), 20 * 20);
  EXPECT_DOUBLE_EQ(LonePixelShare(quarter), 400.0 / (PictureWidth * PictureHeight));
}

TEST(LonePixelsTest, PixelsOnTheRimHaveTooFewNeighboursToCount) {
  Canvas canvas = Plain(Black);
  for (const auto [x, y] : {std::array{0, 0},
                            {5, 0},
                            {0, 7},
                            {PictureWidth - 1, 9},
                            {9, PictureHeight - 1},
                            {PictureWidth - 1, PictureHeight - 1}}) {
    canvas.Set(x, y, White);
  }
  canvas.Set(1, 1, Red);
  EXPECT_EQ(LonePixelCount(canvas), 1);
}

// Hand-made pictures are built of clusters and calm areas, not of loose dots: on every picture
// of the game at most 3 pixels in a hundred stand alone.
TEST(LonePixelsTest, EveryPictureOfTheGameHasFewLonePixels) {
  for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21}) {
    SCOPED_TRACE("picture " + std::to_string(number));
    EXPECT_LE(LonePixelShare(DrawPicture(number)), 0.03);
  }
}

}  // namespace
