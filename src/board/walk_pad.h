// The arrow pad of the map pictures, where a click is a step.
#pragma once

#include <cstdint>

#include "core/walk_directions.h"

struct PadArea {
  uint8_t Key;  // the arrow-key code the area stands for
  int Left, Right, Top, Bottom;
};

inline constexpr PadArea PadRight = {KeyRight, 530, 553, 296, 320};
inline constexpr PadArea PadLeft = {KeyLeft, 475, 500, 296, 320};
inline constexpr PadArea PadDown = {KeyDown, 498, 532, 321, 332};
inline constexpr PadArea PadUp = {KeyUp, 498, 532, 283, 294};

// Tested in this order; the areas do not overlap.
inline constexpr PadArea WalkPad[] = {PadRight, PadLeft, PadDown, PadUp};

// The direction of a click at (x, y), 0 outside the pad's areas.
inline uint8_t DirectionAt(int x, int y) {
  for (const PadArea& area : WalkPad) {
    if (x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom) return area.Key;
  }
  return 0;
}
