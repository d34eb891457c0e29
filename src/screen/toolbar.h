// The toolbar strip of the map pictures.
#pragma once

#include "platform/geometry.h"

inline constexpr int ToolbarTop = 295;
inline constexpr int ToolbarBottom = 319;
inline constexpr int ToolbarButtonCount = 10;

// Buttons 1..10, each from ToolbarTop to ToolbarBottom; entry 0 unused.
extern const pc::Box ToolbarButtons[ToolbarButtonCount + 1];

// The button under (x, y), 0 for none; a click on the strip between buttons empties MessageText.
int ToolbarButtonAt(int x, int y);
