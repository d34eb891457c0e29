// The screen scaled to the picture's size in the window with sharp pixels, as 0xRRGGBB pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "frontends/sdl/view_layout.h"
#include "platform/display.h"

namespace window {

// Every window pixel takes the colour of the screen pixel it lies on; only a window pixel that
// straddles the border of two screen pixels mixes them, by how much of each it covers. So text
// keeps hard edges at any size, and no screen pixel comes out wider than its neighbours by more
// than one window pixel.
class PictureScaler {
 public:
  // A frame of the window's size, black around the picture.
  void Resize(int windowWidth, int windowHeight, const Rect& picture);
  // Redraws the window pixels that show the screen box from (left, top) to (right, bottom) and
  // returns them.
  Rect Draw(const pc::Page& screen, int left, int top, int right, int bottom);
  Rect DrawAll(const pc::Page& screen);

  const uint32_t* Pixels() const { return pixels_.data(); }
  // The frame to draw on where the picture is not: the bar below it.
  uint32_t* Frame() { return pixels_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // A window column or row: the screen pixel it starts on, and out of 256 how much of the next
  // one it covers.
  struct Tap {
    int First = 0;
    unsigned NextWeight = 0;
  };
  struct Range {
    int First, Last;
  };

  static std::vector<Tap> Taps(int pictureSize, int screenSize);
  static Range Covering(const std::vector<Tap>& taps, int first, int last);
  uint32_t Sample(const pc::Page& screen, const Tap& column, int row) const;

  std::vector<Tap> columns_, rows_;
  std::vector<uint32_t> pixels_;
  int width_ = 0, height_ = 0;
  Rect picture_;
};

}  // namespace window
