// The key to the map: what the stones and marks along the paths mean.
#include "legend.h"

#include "core/board_data.h"
#include "field_marks.h"
#include "paths.h"

void DrawLegend(Canvas& canvas, int left, int top, uint8_t ink) {
  struct Entry {
    uint16_t Flags;
    const char* Text;
  };
  constexpr Entry Stones[] = {{0, "Weg"},
                              {MonstersA, "Monster"},
                              {MonstersB, "gefährliche Monster"},
                              {MonstersC, "sehr gefährlich"}};
  for (int i = 0; i < 4; ++i) {
    const int x = left + (i % 2) * 190, y = top + (i / 2) * 20;
    DrawStone(canvas, x + 8, y + 4, Stones[i].Flags);
    DrawText(canvas, x + 22, y, Stones[i].Text, ink);
  }
  // The toll gate stands taller than a stone, so its row keeps clear of the one above.
  const int row = top + 52;
  DrawStone(canvas, left + 8, row + 4, 0);
  DrawTollGate(canvas, left + 8, row + 4);
  DrawText(canvas, left + 28, row, "Zollfeld", ink);
  DrawRuneStone(canvas, left + 198, row + 9);
  DrawText(canvas, left + 212, row, "Inschrift", ink);
}
