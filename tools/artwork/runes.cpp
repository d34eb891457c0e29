// Runes of the game's own, drawn from straight strokes.
#include "runes.h"

#include <array>

namespace {

struct Stroke {
  int X1, Y1, X2, Y2;
};

// Each rune is a stem with branches, in a box 4 units wide and 6 high.
constexpr std::array<std::array<Stroke, 3>, RuneKinds> Runes = {{
    {{{0, 0, 0, 6}, {0, 0, 3, 2}, {0, 2, 3, 4}}},
    {{{2, 0, 2, 6}, {0, 1, 4, 3}, {4, 1, 0, 3}}},
    {{{0, 0, 0, 6}, {0, 3, 4, 0}, {0, 3, 4, 6}}},
    {{{1, 0, 1, 6}, {3, 0, 3, 6}, {1, 2, 3, 4}}},
    {{{0, 6, 2, 0}, {2, 0, 4, 6}, {1, 3, 3, 3}}},
    {{{2, 0, 2, 6}, {2, 2, 0, 0}, {2, 2, 4, 0}}},
    {{{0, 0, 4, 0}, {4, 0, 0, 6}, {0, 6, 4, 6}}},
    {{{0, 0, 0, 6}, {0, 0, 3, 3}, {3, 3, 0, 6}}},
}};

}  // namespace

void DrawRune(Canvas& canvas, int kind, int x, int y, int size, uint8_t colour) {
  for (const Stroke& s : Runes[kind % RuneKinds]) {
    if (size == 1) {
      DrawLine(canvas, x + s.X1, y + s.Y1, x + s.X2, y + s.Y2, colour);
    } else {
      DrawThickLine(canvas, x + s.X1 * size, y + s.Y1 * size, x + s.X2 * size, y + s.Y2 * size,
                    size / 2 + 1, colour);
    }
  }
}
