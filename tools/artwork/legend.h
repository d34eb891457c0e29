// The key to the map: what the stones and marks along the paths mean.
#pragma once

#include "canvas.h"

// Three rows of entries, starting at (left, top); about 340 pixels wide and 60 high.
void DrawLegend(Canvas& canvas, int left, int top, uint8_t ink);
