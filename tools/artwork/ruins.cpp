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

// What is left of the houses, in three kinds picked by the hash: the low walls around a ground
// plan, a gable wall still standing with its window, and a corner of two walls.
void DrawRuinedHouse(Canvas& canvas, int x, int y, uint32_t h) {
  const int w = 10 + static_cast<int>(h % 14), d = 8 + static_cast<int>((h >> 3) % 14);
  const int kind = static_cast<int>((h >> 8) % 3);
  Mask walls;
  if (kind == 0) {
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
  } else if (kind == 1) {
    // A gable wall, its top broken off on one side, an arched window through it.
    const int half = w * 2 / 3, height = 14 + static_cast<int>((h >> 12) % 8);
    for (int px = x - half; px <= x + half; ++px) {
      const int gable = height - std::abs(px - x) / 2;
      const int broken = px > x ? static_cast<int>(PixelNoise(px / 3, 9, h) * 6) : 0;
      AddRect(walls, px, y - gable + broken, px, y);
    }
    for (int py = y - height / 2 - 3; py <= y - height / 2 + 3; ++py) {
      for (int px = x - 2; px <= x + 1; ++px) walls.Remove(px, py);
    }
    walls.Remove(x - 2, y - height / 2 - 3);
    walls.Remove(x + 1, y - height / 2 - 3);
  } else {
    // A corner: a wall along the front and one running back, both ragged at the top.
    for (int t = 0; t <= w; ++t) {
      AddRect(walls, x - w / 2 + t, y - 5 - static_cast<int>(PixelNoise(t / 3, 1, h) * 8),
              x - w / 2 + t, y);
    }
    for (int t = 0; t <= d; ++t) {
      const int height = 4 + static_cast<int>(PixelNoise(t / 3, 2, h) * 9);
      AddRect(walls, x - w / 2, y - t - height, x - w / 2 + 2, y - t);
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

// Columns of four kinds: a whole one with its capital, a shaft broken off, a low stump, and a
// stump with a drum fallen beside it.
void DrawRuinColumn(Canvas& canvas, int x, int y, uint32_t h) {
  const int kind = static_cast<int>(h % 4);
  const int height = kind == 0 ? 24 + static_cast<int>((h >> 4) % 5)
                               : (kind == 1 ? 14 + static_cast<int>((h >> 4) % 9)
                                            : 6 + static_cast<int>((h >> 4) % 4));
  if (kind == 1) {
    DrawBrokenColumn(canvas, x, y, height, h);
    return;
  }
  Mask base;
  AddRect(base, x - 5, y - 2, x + 5, y);
  Blob(
      canvas, base, [y](int, int py) -> uint8_t { return py == y - 2 ? LightGrey : DarkGrey; },
      Black);
  Mask shaft;
  AddRect(shaft, x - 3, y - height, x + 3, y - 3);
  if (kind == 0) AddRect(shaft, x - 5, y - height - 2, x + 5, y - height);
  Blob(
      canvas, shaft,
      [x](int px, int py) -> uint8_t {
        if (px <= x - 2) return White;
        if (px >= x + 2) return Checker(px, py) ? DarkGrey : LightGrey;
        return px == x ? DarkGrey : LightGrey;
      },
      Black);
  if (kind == 3) {
    Mask drum;
    AddEllipse(drum, x + 10, y - 2, 4, 3);
    Blob(
        canvas, drum, [x](int px, int) -> uint8_t { return px < x + 10 ? White : LightGrey; },
        Black);
  }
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
  // Colonnades still stand in rows on the old squares, gaps where columns have fallen; the houses
  // lie in the grass around them, and a few columns stand alone.
  const auto column = [](Canvas& c, int x, int y, uint32_t h) { DrawRuinColumn(c, x, y, h); };
  for (const Point& p : ScatterPoints(0, 30, PictureWidth - 80, LandBottom, 90, 97)) {
    if (!paved(p.X, p.Y) || !paved(p.X + 70, p.Y)) continue;
    for (int i = 0; i < 5; ++i) {
      if (Hash(p.X, i, 98) % 4 == 0) continue;
      scenery.Put(p.X + i * 16, p.Y, ColumnReach(30), column);
    }
  }
  scenery.Strew(
      0, 10, 639, LandBottom, 48, RuinReach(), false,
      [&paved](int x, int y) { return !paved(x, y) && PixelNoise(x, y, 96) < 0.8; },
      [](Canvas& c, int x, int y, uint32_t h) { DrawRuinedHouse(c, x, y, h); });
  scenery.Strew(0, 6, 639, LandBottom, 40, ColumnReach(30), false, Sparse(0.4, 97), column);
  scenery.Strew(0, 6, 639, LandBottom, 34, {14, 7, 14, 2}, false, Sparse(0.4, 98),
                [](Canvas& c, int x, int y, uint32_t) { DrawFallenColumn(c, x, y); });
  scenery.Strew(0, 6, 639, LandBottom, 14, LeafyTreeReach(1), true, Sparse(0.25, 99),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawLeafyTree(c, x, y, static_cast<int>(h % 2), h);
                });
  scenery.Strew(0, 6, 639, LandBottom, 13, BushReach(1), false, Sparse(0.35, 100),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawBush(c, x, y, static_cast<int>(h % 2), Green);
                });
  scenery.Finish();
}
