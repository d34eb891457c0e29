// The five wild places below the main maps, where the inscriptions hide.
#include "wild_places.h"

#include "landscape.h"

void DrawWildPlace(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
                   Mask& water) {
  switch (map) {
    case 7:
      DrawSwamp(canvas, clear, water);
      break;
    case 8:
      DrawMines(canvas, geometry, clear, water);
      break;
    case 9:
      DrawRuins(canvas, clear, water);
      break;
    case 10:
      DrawFieldOfTheDead(canvas, clear, water);
      break;
    default:
      DrawFireMountain(canvas, geometry, clear, water);
      break;
  }
}
