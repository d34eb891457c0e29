// The paths of a map: roads between the fields, bridges, and the stepping stone of every field.
#pragma once

#include "board_geometry.h"
#include "canvas.h"

struct PathStyle {
  Ink Road;
  uint8_t Edge;
};

// A hero's token covers x - 7 .. x - 3 of its field, so the stone is centred there.
inline constexpr int StoneOffsetX = -5;
inline constexpr int StoneRadiusX = 7;
inline constexpr int StoneRadiusY = 6;
inline constexpr int RoadWidth = 9;

int StoneX(const FieldSpot& spot);

// Every pixel the roads and stones cover.
Mask RoadArea(const MapGeometry& geometry);
// Roads and bridges; `water` marks where a road becomes a bridge.
void DrawRoads(Canvas& canvas, const MapGeometry& geometry, const PathStyle& style,
               const Mask& water);
// A plank bridge from one point to another, level or straight down.
void DrawBridge(Canvas& canvas, int x1, int y1, int x2, int y2);
void DrawStones(Canvas& canvas, const MapGeometry& geometry);
// One stepping stone centred on (x, y), in the look of a field with these flags.
void DrawStone(Canvas& canvas, int x, int y, uint16_t flags);
