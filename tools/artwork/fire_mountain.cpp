// Map 11, the fire mountain: plates of black basalt split by channels of lava.
#include <algorithm>
#include <cmath>
#include <vector>

#include "landscape.h"
#include "noise.h"
#include "scenery.h"
#include "terrain.h"
#include "wild_places.h"
#include "wild_shapes.h"

namespace {

// The basalt breaks into plates around points scattered over a coarse grid: each pixel belongs
// to the nearest point, and a crack runs where two points are about as near.
struct Plates {
  static constexpr int CellX = 36, CellY = 26;
  uint32_t Seed;

  struct Near {
    uint32_t Plate;
    double Gap;  // how much nearer the plate's point is than the next one's, in pixels
  };

  Near At(int x, int y) const {
    const int cx = x / CellX, cy = y / CellY;
    double best = 1e9, second = 1e9;
    uint32_t plate = 0;
    for (int gy = cy - 1; gy <= cy + 1; ++gy) {
      for (int gx = cx - 1; gx <= cx + 1; ++gx) {
        const uint32_t h = Hash(gx, gy, Seed);
        const double px = gx * CellX + 3 + h % (CellX - 6);
        const double py = gy * CellY + 2 + (h >> 8) % (CellY - 4);
        const double dx = px - x, dy = (py - y) * 1.37;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
          second = best;
          best = d;
          plate = h;
        } else if (d < second) {
          second = d;
        }
      }
    }
    return {plate, second - best};
  }
};

// How near the lava each pixel lies: rings of growing reach around the flows.
struct Heat {
  Mask Touching, Near, Warm;
  explicit Heat(const Mask& lava) : Touching(lava), Near(lava), Warm(lava) {
    Grow(Touching, 3);
    Grow(Near, 9);
    Grow(Warm, 22);
  }
};

// Plates in three dark tones with black cracks; each plate's upper left rim catches light, red
// where the lava glows on it and grey farther off, and the rock right beside the flows glows.
void DrawBasalt(Canvas& canvas, const Heat& heat, uint32_t seed) {
  const Plates plates{seed};
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      const Plates::Near here = plates.At(x, y);
      uint8_t colour;
      if (here.Gap < 1.6) {
        colour = Black;
      } else if (plates.At(x - 1, y).Gap < 1.6 || plates.At(x, y - 1).Gap < 1.6) {
        const bool grey = here.Plate % 5 == 0;
        colour = heat.Near.Has(x, y) ? LightRed
                                     : (heat.Warm.Has(x, y) ? Red : (grey ? LightGrey : DarkGrey));
      } else {
        const uint32_t tone = here.Plate % 5;
        colour = tone == 0 ? DarkGrey : (tone < 3 ? (Checker(x, y) ? Black : DarkGrey) : Black);
      }
      if (heat.Touching.Has(x, y) && colour != Black && Checker(x, y)) colour = Red;
      canvas.Set(x, y, colour);
    }
  }
}

// A flow of molten rock: a dark crust along its banks, red melt, and a bright core where it
// runs deepest, with floes of cooling crust drifting on it.
void DrawLava(Canvas& canvas, const Mask& lava, uint32_t seed) {
  const Mask crust = Inner(lava, 1), melt = Inner(lava, 2), hot = Inner(lava, 4),
             core = Inner(lava, 6);
  Paint(canvas, lava, [&](int x, int y) -> uint8_t {
    if (!crust.Has(x, y)) return Black;
    if (!melt.Has(x, y)) return Checker(x, y) ? Black : Red;
    if (!hot.Has(x, y)) return Red;
    if (!core.Has(x, y)) return LightRed;
    // Streaks of the hottest melt drawn out along the flow.
    return SmoothNoise(x, y * 3, 12, seed) > 0.62 ? White : Yellow;
  });
  for (const Point& p : ScatterPoints(lava.Left, lava.Top, lava.Right, lava.Bottom, 13, seed + 1)) {
    if (!melt.Has(p.X - 2, p.Y) || !melt.Has(p.X + 3, p.Y + 1) || core.Has(p.X, p.Y)) continue;
    const bool wide = Hash(p.X, p.Y, seed + 2) % 2 == 0;
    for (int dx = 0; dx < (wide ? 4 : 3); ++dx) canvas.Set(p.X + dx - 1, p.Y, Black);
    canvas.Set(p.X, p.Y + 1, Black);
    canvas.Set(p.X + 1, p.Y + 1, Red);
    canvas.Set(p.X + 2, p.Y + 1, Red);
  }
}

// A vent in the rock breathing out grey smoke that thins as it rises.
void DrawVent(Canvas& canvas, int x, int y) {
  FillEllipse(canvas, x, y, 4, 2, Solid(Black));
  FillEllipse(canvas, x, y, 2, 1, [](int px, int py) { return Checker(px, py) ? Red : Black; });
  for (int puff = 0; puff < 3; ++puff) {
    const int px = x + puff, py = y - 5 - puff * 5, rx = 3 + puff, ry = 2 + puff / 2;
    FillEllipse(canvas, px, py, rx, ry, [=](int qx, int qy) -> uint8_t {
      const bool lit = qx - px + (qy - py) * 2 < 0;
      if (puff == 2) return Checker(qx, qy) ? DarkGrey : canvas.At(qx, qy);
      return lit ? LightGrey : DarkGrey;
    });
  }
}

}  // namespace

void DrawFireMountain(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water) {
  // The lava runs under the roads and their stones, which cross it on bridges and stand in it as
  // stepping stones, but keeps clear of the rune stones, the names and the panel.
  Mask roads;
  for (const PathLink& link : geometry.Links) {
    AddStroke(roads, link.X1 + StoneOffsetX, link.Y1, link.X2 + StoneOffsetX, link.Y2,
              RoadWidth + 10);
  }
  Mask keep;
  for (int y = clear.Top; y <= clear.Bottom; ++y) {
    for (int x = clear.Left; x <= clear.Right; ++x) {
      if (clear.Has(x, y) && !roads.Has(x, y)) keep.Add(x, y);
    }
  }
  Mask lava = Streams(keep, 100, 0.06, 112);
  lava = Inner(lava, 2);
  Grow(lava, 2);
  lava = WithoutSpecks(lava, 240);
  const Heat heat(lava);
  DrawBasalt(canvas, heat, 111);
  DrawLava(canvas, lava, 114);
  Join(water, lava);
  Scenery scenery(canvas, Blocked(clear, heat.Touching), 115);
  scenery.Strew(0, 6, 639, LandBottom, 22, SpireReach(2), false, Sparse(0.45, 116),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawSpire(c, x, y, static_cast<int>(h % 3), DarkGrey, Black);
                });
  scenery.Strew(
      0, 6, 639, LandBottom, 20, RockReach(1), false, Sparse(0.4, 117),
      [](Canvas& c, int x, int y, uint32_t h) { DrawRock(c, x, y, static_cast<int>(h % 3), h); });
  scenery.Strew(0, 6, 639, LandBottom, 48, {6, 18, 8, 2}, false, Sparse(0.5, 118),
                [](Canvas& c, int x, int y, uint32_t) { DrawVent(c, x, y); });
  scenery.Finish();
}
