// The land around the paths of each map: its name, its roads and its scenery.
#pragma once

#include <string_view>

#include "board_geometry.h"
#include "canvas.h"
#include "panel.h"
#include "paths.h"
#include "placement.h"

struct LandStyle {
  std::string_view Name;
  PathStyle Path;
  Point Banner;  // centre of the scroll with the name
};

LandStyle StyleOf(int map);

// The land of a map ends where the panel begins.
inline constexpr int LandBottom = PanelTop - 1;

void FillLand(Canvas& canvas, const Ink& ink);
// What scenery must leave alone: the parts kept clear and the water.
Mask Blocked(const Mask& clear, const Mask& water);
// Every pixel of the land that is not in the mask.
Mask LandOutside(const Mask& mask);

// Draws the ground, the waters and the scenery of the map. `clear` holds what must stay free
// (paths, places, the name); `water` receives where the roads have to become bridges.
void DrawLand(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water);

// The halves of DrawLand.
void DrawMainLand(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
                  Mask& water);
void DrawWildPlace(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
                   Mask& water);
