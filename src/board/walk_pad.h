// The arrow pad of the map pictures, where a click is a step.
#pragma once

#include <cstdint>

#include "core/walk_directions.h"
#include "platform/geometry.h"

// An arrow of the pad: its box, and the arrow-key code it stands for.
struct PadArea : pc::Box {
  uint8_t Key = 0;
};

inline constexpr PadArea PadRight = {{530, 296, 553, 320}, KeyRight};
inline constexpr PadArea PadLeft = {{475, 296, 500, 320}, KeyLeft};
inline constexpr PadArea PadDown = {{498, 321, 532, 332}, KeyDown};
inline constexpr PadArea PadUp = {{498, 283, 532, 294}, KeyUp};

// Tested in this order; the areas do not overlap.
inline constexpr PadArea WalkPad[] = {PadRight, PadLeft, PadDown, PadUp};

// The direction of a click at (x, y), 0 outside the pad's areas.
inline uint8_t DirectionAt(int x, int y) {
  for (const PadArea& area : WalkPad) {
    if (area.Contains(x, y)) return area.Key;
  }
  return 0;
}

// While the hero walks the pointer stays on the pad, and starts in its middle.
inline constexpr pc::Box PadPointerBox{474, 282, 545, 333};
inline constexpr pc::Point PadPointerStart{510, 300};
