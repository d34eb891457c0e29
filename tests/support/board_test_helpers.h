// Steps on the board tables in the four walking directions, for the board and walk tests.
#pragma once

#include <cstdint>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/walk_directions.h"

namespace board_test {

// The walking direction of a single exit bit; exit bit 0 and no step for anything else.
inline WalkDirection DirectionOf(uint8_t exit) {
  for (const WalkDirection& direction : WalkDirections) {
    if (direction.Exit == exit) return direction;
  }
  return {};
}

// The exit bit of the way back against a step in the direction of `exit`.
inline uint8_t Opposite(uint8_t exit) {
  const WalkDirection forth = DirectionOf(exit);
  for (const WalkDirection& back : WalkDirections) {
    if (forth.Exit != 0 && back.Dx == -forth.Dx && back.Dy == -forth.Dy) return back.Exit;
  }
  return 0;
}

// The field one grid step from `field` in the direction of `exit`, or 0.
inline int FieldBeside(int map, int field, uint8_t exit) {
  const WalkDirection step = DirectionOf(exit);
  if (step.Exit == 0) return 0;
  return FieldAt(map, Boards[map][field].X + step.Dx, Boards[map][field].Y + step.Dy);
}

inline int BitCount(unsigned value) {
  int count = 0;
  for (; value != 0; value &= value - 1) ++count;
  return count;
}

}  // namespace board_test
