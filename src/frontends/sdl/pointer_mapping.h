// Where the game's pointer stands for the host pointer, and where the host pointer gives way to it.
#pragma once

#include <algorithm>

#include "frontends/sdl/view_layout.h"
#include "frontends/shared/click_rule.h"

namespace window {

// The screen pixel under the host pointer at window pixel (x, y), held inside the range: outside
// it the game's pointer waits at the nearest point of the range.
inline Point GamePointerAt(const ViewLayout& view, int x, int y, const pc::Box& range) {
  const Point screen = WindowToScreen(view, x, y);
  return {std::clamp(screen.X, range.Left, range.Right),
          std::clamp(screen.Y, range.Top, range.Bottom)};
}

// Whether the host pointer at window pixel (x, y) stands over the part of the picture the range
// covers. There the host pointer hides and only the game's pointer shows, and only there does a
// click count; anywhere else the host pointer shows as usual and can leave the window.
inline bool OverRange(const ViewLayout& view, int x, int y, const pc::Box& range) {
  const Rect& p = view.Picture;
  return frontend::OverRange(range, frontend::ScreenPixelAt(x - p.X, p.Width, pc::ScreenWidth),
                             frontend::ScreenPixelAt(y - p.Y, p.Height, pc::ScreenHeight));
}

}  // namespace window
