// The small pictures of the overview map: each place and gate as the maps draw it, in little.
#pragma once

#include <cstdint>

#include "canvas.h"

// The mark of the field with these flags on map `map`, standing on (x, y); returns false for a
// field with nothing to show. Icons are at most 13 pixels wide and 14 high.
bool DrawFieldIcon(Canvas& canvas, int map, uint16_t flags, int x, int y);
// The tree, hill or peak that stands for the land of map `map` on the overview; `variant` picks
// one of its shapes.
void DrawLandIcon(Canvas& canvas, int map, int x, int y, uint32_t variant);
