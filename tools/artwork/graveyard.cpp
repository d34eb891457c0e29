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

// Crypts of three builds: a gabled one with a cross, a domed one, and a low one with an urn.
void DrawMausoleum(Canvas& canvas, int x, int y, uint32_t h) {
  const int kind = static_cast<int>(h % 3);
  const int half = kind == 2 ? 10 : 13, high = kind == 2 ? 12 : 18;
  Wall(canvas, x - half, y - high, x + half, y, StoneWall());
  Mask roof;
  if (kind == 0) {
    AddPolygon(roof, {{x - half - 3, y - high}, {x, y - high - 10}, {x + half + 3, y - high}});
  } else if (kind == 1) {
    AddEllipse(roof, x, y - high, half - 2, 8);
    for (int py = y - high + 1; py <= y - high + 8; ++py) {
      for (int px = x - half; px <= x + half; ++px) roof.Remove(px, py);
    }
  } else {
    AddRect(roof, x - half - 2, y - high - 2, x + half + 2, y - high);
  }
  Blob(
      canvas, roof, [x](int px, int) -> uint8_t { return px < x ? LightGrey : DarkGrey; }, Black);
  Mask door;
  AddRect(door, x - 4, y - high + 7, x + 4, y);
  AddEllipse(door, x, y - high + 7, 4, 3);
  Blob(canvas, door, Solid(Black), Black);
  if (kind == 0) {
    FillRect(canvas, x - 1, y - high - 6, x + 1, y - high - 1, Solid(LightGrey));
    FillRect(canvas, x - 3, y - high - 5, x + 3, y - high - 4, Solid(LightGrey));
  } else if (kind == 2) {
    Mask urn;
    AddEllipse(urn, x, y - high - 5, 2, 2);
    AddRect(urn, x - 1, y - high - 3, x + 1, y - high - 3);
    Blob(canvas, urn, Solid(LightGrey), Black);
  }
}

}  // namespace

// Map 10: a field of the dead: rows of graves, a crypt or two, dead trees and creeping mist.
void DrawFieldOfTheDead(Canvas& canvas, const Mask& clear, Mask&) {
  FillLand(canvas, GraveGround(101));
  Scenery scenery(canvas, clear, 102);
  scenery.Strew(0, 10, 639, LandBottom, 70, {18, 30, 18, 2}, false, Sparse(0.3, 103),
                [](Canvas& c, int x, int y, uint32_t h) { DrawMausoleum(c, x, y, h); });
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
