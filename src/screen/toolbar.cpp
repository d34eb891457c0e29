// Which toolbar button a click hit.
#include "screen/toolbar.h"

#include "screen/message_line.h"

const ButtonRange ToolbarButtons[ToolbarButtonCount + 1] = {
    {0, -1},    {10, 45},   {60, 95},   {110, 145}, {160, 195}, {210, 245},
    {260, 295}, {310, 345}, {360, 395}, {410, 445}, {585, 620}};

int ToolbarButtonAt(int x, int y) {
  if (y < ToolbarTop || y > ToolbarBottom) return 0;
  for (int button = 1; button <= ToolbarButtonCount; ++button) {
    if (x >= ToolbarButtons[button].Left && x <= ToolbarButtons[button].Right) return button;
  }
  MessageText.clear();
  return 0;
}
