// Map 8, the dwarves' mines: tunnels through the rock, halls, carts and lamps.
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

// Rock with cracks where a fine noise crosses its middle; the edge below each crack catches the
// lamplight, so the rock stands out in layers.
Ink SolidRock(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const auto crack = [seed](int px, int py) {
      return std::abs(SmoothNoise(px, py, 14, seed) - 0.5) < 0.03;
    };
    if (crack(x, y)) return Black;
    if (crack(x, y - 1)) return DitherOn(x, y, 10) ? LightGrey : DarkGrey;
    return Ramp(x, y, 0.3 + SmoothNoise(x, y, 40, seed + 1) * 0.3, {Black, DarkGrey, LightGrey});
  };
}

void DrawMineCart(Canvas& canvas, int x, int y) {
  Mask body;
  AddPolygon(body, {{x - 7, y - 8}, {x + 7, y - 8}, {x + 5, y - 2}, {x - 5, y - 2}});
  Blob(canvas, body, Planks(Brown, Black), Black);
  FillRect(canvas, x - 5, y - 10, x + 5, y - 9, Dither(Yellow, Brown, 6));
  for (int wheel : {-3, 3}) FillEllipse(canvas, x + wheel, y - 1, 1, 1, Solid(DarkGrey));
}

void DrawLantern(Canvas& canvas, int x, int y) {
  Mask glow;
  AddEllipse(glow, x, y - 6, 9, 8);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      if (glow.Has(px, py) && DitherOn(px, py, 3)) canvas.Set(px, py, Brown);
    }
  }
  FillRect(canvas, x, y - 12, x, y, Solid(Brown));
  Wall(canvas, x - 2, y - 10, x + 2, y - 6, Solid(Yellow));
}

}  // namespace

// Map 8: the mines of the dwarves, tunnels hewn through the rock along the paths, opening into
// halls with crystals, pools and the dwarves' carts.
void DrawMines(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water) {
  FillLand(canvas, SolidRock(81));
  Mask tunnels = RoadArea(geometry);
  Grow(tunnels, 8);
  // Halls: the hollows of a noise that a tunnel runs into.
  Mask hollows;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (SmoothNoise(x, y, 46, 82) > 0.6) hollows.Add(x, y);
    }
  }
  Join(tunnels, Reached(tunnels, hollows));
  Paint(canvas, tunnels, CaveFloor(83));
  // The tunnel walls: a lit face below the rock on the far side, shadow on the near side.
  for (int y = LandBottom; y >= 0; --y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (tunnels.Has(x, y) || !tunnels.Has(x, y + 1)) continue;
      for (int h = 0; h < 4 && !tunnels.Has(x, y - h); ++h) {
        canvas.Set(x, y - h, h == 3 ? LightGrey : (DitherOn(x, y - h, 8) ? Brown : DarkGrey));
      }
    }
  }
  Outline(canvas, tunnels, Black);
  Join(water, Pools(Blocked(clear, LandOutside(tunnels)), 50, 0.25, 84));
  DrawWater(canvas, water, Dither(Black, DarkGrey, 6), 1, 85);
  Paint(canvas, water, [](int x, int y) -> uint8_t { return DitherOn(x, y, 5) ? Blue : Black; });
  Outline(canvas, water, Black);
  DrawWaves(canvas, water, 60, 86);
  Mask blocked = Blocked(clear, water);
  Join(blocked, LandOutside(tunnels));
  Scenery scenery(canvas, blocked, 87);
  scenery.Strew(0, 6, 639, LandBottom, 20, CrystalReach(1), false, Sparse(0.5, 88),
                [](Canvas& c, int x, int y, uint32_t h) {
                  const bool blue = h % 3 != 0;
                  DrawCrystal(c, x, y, static_cast<int>(h % 2), blue ? LightCyan : LightMagenta,
                              blue ? Cyan : Magenta);
                });
  scenery.Strew(0, 6, 639, LandBottom, 17, SpireReach(1), false, Sparse(0.35, 89),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawSpire(c, x, y, static_cast<int>(h % 2), LightGrey, DarkGrey);
                });
  scenery.Strew(0, 6, 639, LandBottom, 40, {9, 11, 9, 2}, false, Sparse(0.5, 90),
                [](Canvas& c, int x, int y, uint32_t h) {
                  if (h % 2) {
                    DrawMineCart(c, x, y);
                  } else {
                    DrawLantern(c, x, y);
                  }
                });
  scenery.Strew(
      0, 6, 639, LandBottom, 16, RockReach(1), false, Sparse(0.4, 91),
      [](Canvas& c, int x, int y, uint32_t h) { DrawRock(c, x, y, static_cast<int>(h % 2), h); });
  scenery.Finish();
}
