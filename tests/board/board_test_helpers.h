// Position lookups on the board tables, as the walk makes them, for the board tests.
#pragma once

#include "board/board_data.h"

namespace board_test {

struct GridStep {
  uint8_t Exit;
  uint8_t Back;
  int Dx, Dy;
};

inline constexpr GridStep GridSteps[] = {
    {ExitLeft, ExitRight, -StepX, 0},
    {ExitRight, ExitLeft, StepX, 0},
    {ExitUp, ExitDown, 0, -StepY},
    {ExitDown, ExitUp, 0, StepY},
};

inline const GridStep& StepOf(uint8_t exit) {
  for (const GridStep& step : GridSteps) {
    if (step.Exit == exit) return step;
  }
  return GridSteps[0];
}

// The field of the map within 7 pixels of (x, y) in both coordinates, or 0.
inline int FieldAt(int map, int x, int y) {
  for (int field = 1; field <= FieldsPerMap; ++field) {
    const FieldRecord& record = Boards[map][field];
    if (record.X == 0 && record.Y == 0) continue;
    const int dx = record.X - x;
    const int dy = record.Y - y;
    if (dx >= -7 && dx <= 7 && dy >= -7 && dy <= 7) return field;
  }
  return 0;
}

// The field one grid step from `field` in the direction of `exit`, or 0.
inline int FieldBeside(int map, int field, uint8_t exit) {
  const GridStep& step = StepOf(exit);
  return FieldAt(map, Boards[map][field].X + step.Dx, Boards[map][field].Y + step.Dy);
}

inline int BitCount(unsigned value) {
  int count = 0;
  for (; value != 0; value &= value - 1) ++count;
  return count;
}

}  // namespace board_test
