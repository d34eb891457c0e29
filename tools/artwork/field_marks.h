// What stands at the special fields: places, toll gates, entrances, jetties and rune stones.
#pragma once

#include <vector>

#include "board_geometry.h"
#include "canvas.h"

// Short roads from a field to the door of what stands beside it.
std::vector<PathLink> MarkStubs(const MapGeometry& geometry);
// The space the marks take, so the scenery keeps clear of them.
Mask MarksArea(const MapGeometry& geometry);
// Buildings, entrances, jetties and rune stones: drawn over the roads, under the stones.
void DrawMarksBehind(Canvas& canvas, const MapGeometry& geometry);
// The toll gates, which frame their stones.
void DrawMarksInFront(Canvas& canvas, const MapGeometry& geometry);

// Single marks, for the legend: a toll gate around the stone centred on (x, y), a rune stone
// standing on (x, y).
void DrawTollGate(Canvas& canvas, int x, int y);
void DrawRuneStone(Canvas& canvas, int x, int y);
