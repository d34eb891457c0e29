// Map 7, the marsh: pools, reeds, dead trees and mist.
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

// Map 7: a swamp of black pools, reeds, dead trees, mist and will-o'-the-wisps.
void DrawSwamp(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, Marsh(71));
  Join(water, Pools(clear, 40, 0.36, 72));
  DrawWater(canvas, water, Dither(Brown, Black, 8), 2, 73);
  // Still, dark water under a skin of duckweed, its lower rims catching the light.
  const Mask open = Inner(water, 3);
  Paint(canvas, water, [&open](int x, int y) -> uint8_t {
    if (SmoothNoise(x, y, 9, 74) > 0.76) return Checker(x, y) ? Black : Green;
    if (!open.Has(x, y)) return Blue;
    return SmoothNoise(x, y, 30, 80) > 0.55 && Checker(x, y) ? Blue : Black;
  });
  EdgeLight(canvas, water, 0, 1, Cyan);
  EdgeLight(canvas, water, 1, 0, Cyan);
  Outline(canvas, water, Black);
  Scenery scenery(canvas, Blocked(clear, water), 75);
  Mask banks = water;
  Grow(banks, 5);
  scenery.Strew(
      0, 4, 639, LandBottom, 7, ReedsReach(), false,
      [&](int x, int y) { return banks.Has(x, y) && !water.Has(x, y); },
      [](Canvas& c, int x, int y, uint32_t) { DrawReeds(c, x, y); });
  // Dead trees stand in clumps along the pools and alone here and there on the moss.
  Mask shore = water;
  Grow(shore, 22);
  scenery.Strew(
      0, 6, 639, LandBottom, 16, DeadTreeReach(2), false,
      [&shore](int x, int y) { return PixelNoise(x, y, 76) < (shore.Has(x, y) ? 0.7 : 0.15); },
      DeadTree());
  scenery.Strew(0, 6, 639, LandBottom, 16, BushReach(1), false, Sparse(0.4, 77),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawBush(c, x, y, static_cast<int>(h % 2), h % 3 ? Green : Magenta, true);
                });
  scenery.Finish();
  Mist(canvas, clear, 0.48, 78);
  Sequence wisps(79);
  for (int i = 0; i < 14; ++i) {
    const int x = wisps.Below(PictureWidth), y = wisps.Below(LandBottom - 10);
    if (clear.Has(x, y)) continue;
    // A will-o'-the-wisp: a yellow flame with a pale cyan flicker above it.
    canvas.Set(x, y, Yellow);
    canvas.Set(x + 1, y, Yellow);
    canvas.Set(x, y - 1, LightCyan);
    canvas.Set(x - 1, y - 2, LightCyan);
  }
}
