// The screen scaled to the picture's size in the window with sharp pixels.
#include "frontends/sdl/picture_scaler.h"

#include <algorithm>

namespace window {

namespace {

// a and b mixed, weight (0..256) parts of b; the red and blue bytes go together.
uint32_t Mix(uint32_t a, uint32_t b, unsigned weight) {
  // The two weights add up to 256, so the red and blue sum is at most 0xFF00FF00 and fits in 32
  // bits. The masks after the shift drop the fraction that red leaves in the green byte. Weight 0
  // gives a, and 128 between 0x00 and 0xFF gives 0x7F.
  const unsigned keep = 256 - weight;
  const uint32_t redBlue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::Taps(int pictureSize, int screenSize) {
  // Window pixel i covers [i, i + 1) * screenSize and screen pixel s covers
  // [s, s + 1) * pictureSize, in units of 1 / (screenSize * pictureSize) of a screen pixel.
  std::vector<Tap> taps(pictureSize);
  for (int i = 0; i < pictureSize; ++i) {
    // For 3 window pixels over 2 screen pixels, pixel 0 lies wholly on screen pixel 0. Pixel 1
    // starts on 0 and reaches 4 - 3 = 1 unit beyond it, a weight of 1 * 256 / 2 = 128, and pixel 2
    // lies wholly on 1.
    const int first = i * screenSize / pictureSize;
    const int beyond = (i + 1) * screenSize - (first + 1) * pictureSize;
    taps[i].First = first;
    // The last screen pixel has no neighbour, so its weight stays 0. Sample and Draw rely on this
    // when they read First + 1.
    if (beyond > 0 && first + 1 < screenSize) {
      taps[i].NextWeight = static_cast<unsigned>(beyond * 256 / screenSize);
    }
  }
  return taps;
}

// Finds the window pixels that show any of the screen pixels first to last, counting those that
// only blend one in. In the case of 3 over 2, screen pixel 1 gives 1 to 2. When nothing matches,
// Last comes out one below First, which Draw takes as empty.
PictureScaler::Range PictureScaler::Covering(const std::vector<Tap>& taps, int first, int last) {
  const auto touchesFirst = [first](const Tap& tap) {
    return tap.First + (tap.NextWeight > 0 ? 1 : 0) >= first;
  };
  const auto begin = std::find_if(taps.begin(), taps.end(), touchesFirst);
  const auto end =
      std::find_if(begin, taps.end(), [last](const Tap& tap) { return tap.First > last; });
  return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin()) - 1};
}

void PictureScaler::Resize(int windowWidth, int windowHeight, const Rect& picture) {
  width_ = std::max(1, windowWidth);
  height_ = std::max(1, windowHeight);
  picture_ = picture;
  columns_ = Taps(picture.Width, pc::ScreenWidth);
  rows_ = Taps(picture.Height, pc::ScreenHeight);
  // Clearing to 0 paints the border black and also wipes whatever was drawn beside the picture, so
  // everything has to be drawn again after a resize.
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

uint32_t PictureScaler::Sample(const pc::Page& screen, const Tap& column, int row) const {
  const uint8_t* line = screen.data() + row * pc::ScreenWidth;
  // The mask keeps the palette index within 0 to 15 whatever the page's byte holds.
  const uint32_t colour = pc::EgaPalette[line[column.First] & 15];
  if (column.NextWeight == 0) return colour;
  return Mix(colour, pc::EgaPalette[line[column.First + 1] & 15], column.NextWeight);
}

Rect PictureScaler::Draw(const pc::Page& screen, int left, int top, int right, int bottom) {
  // Callers may pass a box that hangs over the screen's edge, as a pointer's does. One wholly
  // outside ends up with its sides crossed and returns an empty box.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, pc::ScreenWidth - 1);
  bottom = std::min(bottom, pc::ScreenHeight - 1);
  const Range across = Covering(columns_, left, right);
  const Range down = Covering(rows_, top, bottom);
  if (left > right || top > bottom || across.First > across.Last || down.First > down.Last) {
    return {};
  }
  for (int y = down.First; y <= down.Last; ++y) {
    const int windowY = picture_.Y + y;
    if (windowY < 0 || windowY >= height_) continue;
    const Tap& row = rows_[y];
    uint32_t* out = pixels_.data() + static_cast<size_t>(windowY) * width_ + picture_.X;
    for (int x = across.First; x <= across.Last; ++x) {
      const uint32_t upper = Sample(screen, columns_[x], row.First);
      out[x] = row.NextWeight == 0
                   ? upper
                   : Mix(upper, Sample(screen, columns_[x], row.First + 1), row.NextWeight);
    }
  }
  return {picture_.X + across.First, picture_.Y + down.First, across.Last - across.First + 1,
          down.Last - down.First + 1};
}

Rect PictureScaler::DrawAll(const pc::Page& screen) {
  Draw(screen, 0, 0, pc::ScreenWidth - 1, pc::ScreenHeight - 1);
  // The whole window is returned, not just the picture, so that the border is sent along with it.
  return {0, 0, width_, height_};
}

}  // namespace window
