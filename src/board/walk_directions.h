// The four walking directions: arrow-key codes, exit bits and grid steps.
#pragma once

#include <cstdint>

#include "board/board_data.h"

// The second codes of the arrow keys, which LastKey holds while walking.
inline constexpr uint8_t KeyUp = 72;
inline constexpr uint8_t KeyLeft = 75;
inline constexpr uint8_t KeyRight = 77;
inline constexpr uint8_t KeyDown = 80;

struct WalkDirection {
  uint8_t Key;
  uint8_t Exit;
  int Dx, Dy;
};

inline constexpr WalkDirection WalkDirections[] = {
    {KeyUp, ExitUp, 0, -StepY},
    {KeyLeft, ExitLeft, -StepX, 0},
    {KeyRight, ExitRight, StepX, 0},
    {KeyDown, ExitDown, 0, StepY},
};

// The direction of an arrow-key code; any other code gives exit bit 0 and no step.
inline WalkDirection DirectionOfKey(uint8_t key) {
  for (const WalkDirection& direction : WalkDirections) {
    if (direction.Key == key) return direction;
  }
  return {key, 0, 0, 0};
}
