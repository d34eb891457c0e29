// The screen scaled into the window: whole pixels where they fit, a mix only where a window pixel
// straddles two screen pixels, and a redrawn box equal to the whole picture drawn anew.
#include "frontends/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using window::PictureScaler;

// Stripes of every colour, one pixel wide, with a white dot here and there: the hardest case
// for sharpness, since every screen pixel differs from its neighbours.
std::unique_ptr<pc::Page> Stripes() {
  auto page = std::make_unique<pc::Page>();
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      (*page)[y * pc::ScreenWidth + x] = static_cast<uint8_t>((x + 3 * y) % 15 + (x % 7 == 0));
    }
  }
  return page;
}

// The whole page scaled into a window of this size.
PictureScaler Scaled(const pc::Page& page, int width, int height, bool aspect) {
  PictureScaler scaler;
  scaler.Resize(width, height, window::LayoutView(width, height, aspect).Picture);
  scaler.DrawAll(page);
  return scaler;
}

uint32_t At(const PictureScaler& scaler, int x, int y) {
  return scaler.Pixels()[y * scaler.Width() + x];
}

uint32_t Colour(const pc::Page& page, int x, int y) {
  return pc::EgaPalette[page[y * pc::ScreenWidth + x]];
}

TEST(PictureScalerTest, AtAWholeScaleEveryWindowPixelIsTheScreenPixelUnderIt) {
  const auto page = Stripes();
  const PictureScaler scaler = Scaled(*page, 1280, 700, false);
  for (int y = 0; y < 700; ++y) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(At(scaler, x, y), Colour(*page, x / 2, y / 2)) << x << "," << y;
    }
  }
}

// At 933x700 (1.46 window pixels a column, 2 a line) a window pixel either shows the screen pixel
// under it or, on the border of two, lies between their colours channel by channel; so a border
// blurs into one window column at most, and each line stays two whole window lines.
TEST(PictureScalerTest, AtOtherScalesOnlyPixelsOnABorderMixTheirNeighbours) {
  const auto page = Stripes();
  const PictureScaler scaler = Scaled(*page, 933, 700, true);
  const int y = 2 * 100;  // screen line 100
  std::set<int> bordersMixed;
  for (int x = 0; x < 933; ++x) {
    const int left = x * pc::ScreenWidth / 933;
    const uint32_t pixel = At(scaler, x, y);
    if (pixel == Colour(*page, left, 100)) continue;
    ASSERT_LT(left + 1, pc::ScreenWidth) << x;
    EXPECT_TRUE(bordersMixed.insert(left).second) << "two mixed columns on one border at " << x;
    const uint32_t a = Colour(*page, left, 100), b = Colour(*page, left + 1, 100);
    for (int shift : {0, 8, 16}) {
      const int channel = (pixel >> shift) & 255, ca = (a >> shift) & 255, cb = (b >> shift) & 255;
      EXPECT_GE(channel, std::min(ca, cb)) << x;
      EXPECT_LE(channel, std::max(ca, cb)) << x;
    }
  }
  EXPECT_FALSE(bordersMixed.empty());
  for (int line = 0; line < 700; line += 2) {
    ASSERT_EQ(At(scaler, 300, line), At(scaler, 300, line + 1)) << line;
  }
}

TEST(PictureScalerTest, ARedrawnBoxMatchesThePictureDrawnAnew) {
  auto page = Stripes();
  for (const window::ViewLayout view :
       {window::LayoutView(933, 700, true), window::LayoutView(933, 700, false),
        window::LayoutView(400, 300, true)}) {
    PictureScaler partly, anew;
    const window::Rect& p = view.Picture;
    partly.Resize(p.X * 2 + p.Width, p.Y * 2 + p.Height, p);
    anew.Resize(p.X * 2 + p.Width, p.Y * 2 + p.Height, p);
    partly.DrawAll(*page);
    // A pointer-sized box changes and only it is redrawn.
    for (int y = 100; y < 116; ++y) {
      for (int x = 200; x < 216; ++x) (*page)[y * pc::ScreenWidth + x] ^= 15;
    }
    const window::Rect box = partly.Draw(*page, 200, 100, 215, 115);
    anew.DrawAll(*page);
    EXPECT_GT(box.Width, 0);
    for (int i = 0; i < anew.Width() * anew.Height(); ++i) {
      ASSERT_EQ(partly.Pixels()[i], anew.Pixels()[i])
          << i % anew.Width() << "," << i / anew.Width();
    }
  }
}

TEST(PictureScalerTest, TheWindowAroundThePictureStaysBlack) {
  const auto page = Stripes();
  const PictureScaler scaler = Scaled(*page, 933, 700, false);  // picture at 0,95
  int litInFirstLine = 0;
  for (int x = 0; x < 933; ++x) {
    ASSERT_EQ(At(scaler, x, 94), 0u);
    ASSERT_EQ(At(scaler, x, 95 + 510), 0u);
    litInFirstLine += At(scaler, x, 95) != 0;
  }
  EXPECT_GT(litInFirstLine, 800);
}

}  // namespace
