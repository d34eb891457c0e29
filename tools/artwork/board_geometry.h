// Where a map's paths run, read from the board tables: its fields and the links between them.
#pragma once

#include <cstdint>
#include <vector>

struct FieldSpot {
  int Number;
  int X, Y;
  uint8_t Exits;
  uint16_t Flags;
};

// A stretch of path between two fields, or from an edge field off the map (To = 0).
struct PathLink {
  int From, To;
  int X1, Y1, X2, Y2;
  bool Long;  // a long step: two fields that stand farther apart than a grid step
};

struct MapGeometry {
  int Map;
  std::vector<FieldSpot> Fields;
  std::vector<PathLink> Links;
};

MapGeometry GeometryOf(int map);
const FieldSpot& Spot(const MapGeometry& geometry, int field);
// The fields that carry any of the flags, in field order.
std::vector<FieldSpot> FieldsWith(const MapGeometry& geometry, uint16_t flags);
