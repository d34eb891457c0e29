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
  // Graves stand in rows where the old burial grounds were: the rows bend with the ground, the
  // graves stand at uneven distances, and gaps open where graves have sunk away.
  std::vector<Point> rows;
  for (int row = 0, base = 16; base <= LandBottom; ++row) {
    for (int x = 6 + static_cast<int>(Hash(row, 0, 107) % 9); x < PictureWidth;) {
      const uint32_t h = Hash(x, row, 108);
      const int y = base + static_cast<int>(SmoothNoise(x, row * 50, 60, 109) * 8) - 4;
      if (SmoothNoise(x, y, 70, 104) > 0.45 && h % 7 != 0) rows.push_back({x, y});
      x += 12 + static_cast<int>(h % 9);
    }
    base += 17 + static_cast<int>(Hash(row, 1, 107) % 6);
  }
  for (const Point& p : rows) {
    scenery.Put(p.X, p.Y, TombReach(),
                [](Canvas& c, int x, int y, uint32_t h) { DrawTomb(c, x, y, h); });
  }
  scenery.Strew(0, 6, 639, LandBottom, 34, DeadTreeReach(2), false, Sparse(0.6, 105), DeadTree());
  scenery.Finish();
  Mist(canvas, clear, 0.38, 106);
}
