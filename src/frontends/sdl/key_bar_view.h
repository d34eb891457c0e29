// The bar of buttons under the picture in the window: laid out in rows, drawn, and hit by clicks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontends/sdl/view_layout.h"
#include "frontends/shared/key_bar.h"

namespace window {

// The bar's height for glyphs drawn scale times their size: two rows of buttons.
int KeyBarHeight(int scale);
// How large the bar's glyphs are drawn in a window of this size.
int KeyBarScale(int windowWidth, int windowHeight);

class KeyBarView {
 public:
  void SetEntries(std::vector<frontend::KeyBarEntry> entries);
  // Where the bar stands in the window and how large it draws.
  void Place(const Rect& area, int scale);
  // Draws the bar into a frame of frameWidth pixels a line (0xRRGGBB) and returns its box.
  Rect Draw(uint32_t* frame, int frameWidth, int frameHeight);
  // The entry whose button lies under window pixel (x, y).
  std::optional<frontend::KeyBarEntry> EntryAt(int x, int y) const;
  // Whether it changed since it was last drawn.
  bool Changed() const { return changed_; }
  const Rect& Area() const { return area_; }

 private:
  void Arrange();

  std::vector<frontend::KeyBarEntry> entries_;
  std::vector<Rect> boxes_;  // one for each entry, in window pixels; empty where it found no room
  Rect area_;
  int scale_ = 1;
  bool changed_ = true;
};

}  // namespace window
