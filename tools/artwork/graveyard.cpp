// Map 10, the field of the dead: graves, crypts, dead trees and mist.
#include <algorithm>
#include <cmath>
#include <vector>

#include "landscape.h"
#include "materials.h"
#include "noise.h"
#include "scenery.h"
#include "terrain.h"
#include "wild_places.h"
#include "wild_shapes.h"

namespace {

void DrawMausoleum(Canvas& canvas, int x, int y) {
  Wall(canvas, x - 13, y - 18, x + 13, y, StoneWall());
  Mask roof;
  AddPolygon(roof, {{x - 16, y - 18}, {x, y - 28}, {x + 16, y - 18}});
  Blob(canvas, roof, Solid(DarkGrey), Black);
  Mask door;
  AddRect(door, x - 4, y - 11, x + 4, y);
  AddEllipse(door, x, y - 11, 4, 3);
  Blob(canvas, door, Solid(Black), Black);
  FillRect(canvas, x - 1, y - 24, x + 1, y - 19, Solid(LightGrey));
  FillRect(canvas, x - 3, y - 23, x + 3, y - 22, Solid(LightGrey));
}

}  // namespace

// Map 10: a field of the dead: rows of graves, a crypt or two, dead trees and creeping mist.
void DrawFieldOfTheDead(Canvas& canvas, const Mask& clear, Mask&) {
  FillLand(canvas, GraveGround(101));
  Scenery scenery(canvas, clear, 102);
  scenery.Strew(0, 10, 639, LandBottom, 70, {18, 30, 18, 2}, false, Sparse(0.3, 103),
                [](Canvas& c, int x, int y, uint32_t) { DrawMausoleum(c, x, y); });
  // Graves stand in rows, where the old burial grounds were.
  std::vector<Point> rows;
  for (int y = 16; y <= LandBottom; y += 19) {
    for (int x = 8 + (y / 19) % 2 * 6; x < PictureWidth; x += 15) {
      if (SmoothNoise(x, y, 70, 104) > 0.45) rows.push_back({x, y});
    }
  }
  for (const Point& p : rows) {
    scenery.Put(p.X, p.Y, TombReach(),
                [](Canvas& c, int x, int y, uint32_t h) { DrawTomb(c, x, y, h); });
  }
  scenery.Strew(0, 6, 639, LandBottom, 34, DeadTreeReach(2), false, Sparse(0.6, 105), DeadTree());
  scenery.Finish();
  Mist(canvas, clear, 106);
}
