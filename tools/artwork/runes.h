// Runes of the game's own: straight strokes in a small box, glowing on stone or in the air.
#pragma once

#include "canvas.h"

inline constexpr int RuneKinds = 8;

// Rune `kind` with its top left at (x, y), `size` pixels per unit of its 4x6 box.
void DrawRune(Canvas& canvas, int kind, int x, int y, int size, uint8_t colour);
