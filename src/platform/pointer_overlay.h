// What the monitor shows: the visible page with the mouse pointer drawn over it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace pc {

// What a frame shows of the pointer: a front end that drew one look needs no new frame for it.
struct PointerLook {
  bool Shown = false;
  int X = 0, Y = 0, HotX = 0, HotY = 0;
  std::array<uint16_t, 16> ScreenMask{}, CursorMask{};
  bool operator==(const PointerLook&) const = default;
};

PointerLook VisiblePointer();

// Copies the visible page into frame and, while the driver shows the pointer, draws its shape
// with the hot spot at the pointer's position: the screen mask ANDed, then the cursor mask XORed.
void ComposeVisibleFrame(Page& frame);

}  // namespace pc
