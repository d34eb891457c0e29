// Map 11, the fire mountain: black rock split by streams of lava.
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

// Map 11: the fire mountain, black rock split by streams of lava, spires and smoking vents.
void DrawFireMountain(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, AshGround(111));
  // The flows stop, rounded off, a little short of the paths: no thin slivers or loose drops.
  Mask flows = Streams(clear, 90, 0.045, 112);
  Join(flows, Pools(clear, 40, 0.16, 113));
  Mask lava = Inner(flows, 3);
  Grow(lava, 3);
  lava = WithoutSpecks(lava, 120);
  DrawLava(canvas, lava, 114);
  Mask glow = lava;
  Grow(glow, 5);
  Join(water, lava);
  Scenery scenery(canvas, Blocked(clear, glow), 115);
  scenery.Strew(0, 6, 639, LandBottom, 20, SpireReach(2), false, Sparse(0.45, 116),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawSpire(c, x, y, static_cast<int>(h % 3), DarkGrey, Black);
                });
  scenery.Strew(
      0, 6, 639, LandBottom, 18, RockReach(1), false, Sparse(0.4, 117),
      [](Canvas& c, int x, int y, uint32_t h) { DrawRock(c, x, y, static_cast<int>(h % 3), h); });
  scenery.Strew(0, 6, 639, LandBottom, 44, {6, 16, 6, 2}, false, Sparse(0.5, 118),
                [](Canvas& c, int x, int y, uint32_t) {
                  FillEllipse(c, x, y, 4, 2, Solid(Black));
                  for (int puff = 0; puff < 3; ++puff) {
                    FillEllipse(c, x + puff, y - 4 - puff * 4, 2 + puff / 2, 2,
                                Dither(DarkGrey, LightGrey, 6 - puff * 2));
                  }
                });
  scenery.Finish();
}
