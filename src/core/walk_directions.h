// The four walking directions: arrow-key codes, exit bits and grid steps.
#pragma once

#include <cstdint>

// Exit bits of a field.
enum ExitBits : uint8_t { ExitLeft = 1, ExitRight = 2, ExitUp = 4, ExitDown = 8 };

// Grid step of the paths.
inline constexpr int StepX = 27;
inline constexpr int StepY = 22;

// The second codes of the arrow keys, which LastKey holds while walking.
inline constexpr uint8_t KeyUp = 72;
inline constexpr uint8_t KeyLeft = 75;
inline constexpr uint8_t KeyRight = 77;
inline constexpr uint8_t KeyDown = 80;

struct WalkDirection {
  uint8_t Key;
  uint8_t Exit;
  int Dx, Dy;
  uint8_t Back;  // the exit bit of the way back
  char Letter;   // as the board's position lines write the direction
};

inline constexpr WalkDirection WalkDirections[] = {
    {KeyUp, ExitUp, 0, -StepY, ExitDown, 'U'},
    {KeyLeft, ExitLeft, -StepX, 0, ExitRight, 'L'},
    {KeyRight, ExitRight, StepX, 0, ExitLeft, 'R'},
    {KeyDown, ExitDown, 0, StepY, ExitUp, 'D'},
};

// The direction of an arrow-key code; any other code gives exit bit 0 and no step.
inline WalkDirection DirectionOfKey(uint8_t key) {
  for (const WalkDirection& direction : WalkDirections) {
    if (direction.Key == key) return direction;
  }
  WalkDirection none{};
  none.Key = key;
  return none;
}
