// Map 9, the old city: fallen houses, columns and pavement in the grass.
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

// A low wall around the ground plan of a house long fallen, broken in places.
Reach RuinReach() { return {26, 30, 26, 3}; }

void DrawRuinedHouse(Canvas& canvas, int x, int y, uint32_t h) {
  const int w = 16 + static_cast<int>(h % 8), d = 14 + static_cast<int>((h >> 3) % 10);
  Mask walls;
  for (int side = 0; side < 4; ++side) {
    const bool across = side < 2;
    const int along = across ? 2 * w : 2 * d;
    for (int t = 0; t <= along; ++t) {
      // Gaps where the wall has fallen.
      if (PixelNoise(t / 5, side, h) < 0.3) continue;
      const int px = across ? x - w + t : (side == 2 ? x - w : x + w);
      const int py = across ? (side == 0 ? y - d : y) : y - d + t;
      const int height = 3 + static_cast<int>(PixelNoise(t / 3, side + 4, h) * 7);
      AddRect(walls, px, py - height, px + 2, py);
    }
  }
  Mask shadow = walls;
  for (int py = walls.Bottom; py >= walls.Top; --py) {
    for (int px = walls.Left; px <= walls.Right; ++px) {
      if (walls.Has(px, py)) shadow.Add(px + 2, py + 2);
    }
  }
  Shade(canvas, shadow, 8);
  Paint(canvas, walls, StoneWall());
  EdgeLight(canvas, walls, 0, -1, White);
  Outline(canvas, walls, Black);
}

void DrawFallenColumn(Canvas& canvas, int x, int y) {
  Mask shaft;
  AddRect(shaft, x - 12, y - 5, x + 10, y);
  AddEllipse(shaft, x + 10, y - 2, 2, 3);
  Blob(
      canvas, shaft,
      [y](int, int py) -> uint8_t {
        if (py <= y - 4) return White;
        return py >= y - 1 ? DarkGrey : LightGrey;
      },
      Black);
  Mask end;
  AddEllipse(end, x - 12, y - 2, 2, 3);
  Blob(canvas, end, Solid(LightGrey), Black);
}

}  // namespace

// Map 9: the ruins of an old city, fallen houses and columns in the grass, old pavement between.
void DrawRuins(Canvas& canvas, const Mask& clear, Mask&) {
  const auto paved = [](int x, int y) {
    return SmoothNoise(x, y, 80, 91) + PixelNoise(x / 6, y / 4, 92) * 0.08 > 0.72;
  };
  FillLand(canvas, [&paved](int x, int y) -> uint8_t {
    return paved(x, y) ? Flagstones(93)(x, y) : Meadow(94)(x, y);
  });
  Mask grass;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (!paved(x, y) && !clear.Has(x, y)) grass.Add(x, y);
    }
  }
  DrawTufts(canvas, grass, 700, LightGreen, 90);
  DrawFlowers(canvas, grass, 90, 89);
  Scenery scenery(canvas, clear, 95);
  scenery.Strew(0, 10, 639, LandBottom, 56, RuinReach(), false, Sparse(0.7, 96),
                [](Canvas& c, int x, int y, uint32_t h) { DrawRuinedHouse(c, x, y, h); });
  scenery.Strew(0, 6, 639, LandBottom, 30, ColumnReach(24), false, Sparse(0.5, 97),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawBrokenColumn(c, x, y, 12 + static_cast<int>(h % 12), h);
                });
  scenery.Strew(0, 6, 639, LandBottom, 34, {14, 7, 14, 2}, false, Sparse(0.4, 98),
                [](Canvas& c, int x, int y, uint32_t) { DrawFallenColumn(c, x, y); });
  scenery.Strew(
      0, 6, 639, LandBottom, 14, TreeReach(1), true, Sparse(0.25, 99),
      [](Canvas& c, int x, int y, uint32_t h) { DrawTree(c, x, y, static_cast<int>(h % 2), h); });
  scenery.Strew(0, 6, 639, LandBottom, 13, BushReach(1), false, Sparse(0.35, 100),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawBush(c, x, y, static_cast<int>(h % 2), Green);
                });
  scenery.Finish();
}
