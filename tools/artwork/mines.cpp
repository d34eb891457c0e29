// Map 8, the dwarves' mines: tunnels through layered rock, timbered, railed and lamplit.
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

// The rock lies in strata of unequal height along wavy lines; each stratum is of its own stone,
// in three tones for dark, dim and lamplit.
struct Strata {
  std::vector<int> Tops;  // the top of each stratum, from far above the picture down
  std::vector<int> Kinds;
  uint32_t Seed;

  explicit Strata(uint32_t seed) : Seed(seed) {
    for (int top = -40, i = 0; top < PictureHeight + 40; ++i) {
      const uint32_t h = Hash(i, 0, seed);
      Tops.push_back(top);
      // Mostly grey and dark stone; now and then a seam of ore or of pale rock, thinner.
      const int kind = static_cast<int>(h % 7);
      Kinds.push_back(kind < 3 ? 0 : (kind < 5 ? 1 : (kind == 5 ? 2 : 3)));
      top += Kinds.back() >= 2 ? 4 + static_cast<int>((h >> 8) % 5)
                               : 8 + static_cast<int>((h >> 8) % 13);
    }
  }
  // The height the strata are shifted by at this column.
  int Wave(int x) const {
    return static_cast<int>(SmoothNoise(x, 0, 150, Seed) * 40 +
                            SmoothNoise(x, 0, 23, Seed + 1) * 7);
  }
  // Which stratum a pixel lies in, and how far below the stratum's top.
  void Find(int x, int y, int& stratum, int& depth) const {
    const int s = y + Wave(x);
    stratum = static_cast<int>(std::upper_bound(Tops.begin(), Tops.end(), s) - Tops.begin()) - 1;
    depth = s - Tops[stratum];
  }
};

// A tone of stone: flat where both colours are the same, else a checker of the two.
struct Tone {
  uint8_t A, B;
  uint8_t At(int x, int y) const { return Checker(x, y) ? A : B; }
};

// Dark, dim and lit tones for the four kinds of stone.
constexpr Tone Tones[4][3] = {
    {{Black, DarkGrey}, {DarkGrey, DarkGrey}, {LightGrey, DarkGrey}},       // grey stone
    {{Black, Black}, {Black, DarkGrey}, {DarkGrey, DarkGrey}},              // dark stone
    {{Black, Black}, {Brown, Black}, {Brown, DarkGrey}},                    // ore, brownish
    {{DarkGrey, DarkGrey}, {LightGrey, DarkGrey}, {LightGrey, LightGrey}},  // pale seam
};

// Faults: lines slanting through the rock along which the strata have slipped.
int Slip(int x, int y, uint32_t seed) {
  int slip = 0;
  for (int fault = 0; fault < 3; ++fault) {
    const uint32_t h = Hash(fault, 7, seed);
    const int at = 60 + fault * 210 + static_cast<int>(h % 90);
    const int slant = static_cast<int>((h >> 8) % 5) - 2;
    if (x - y * slant / 4 > at) slip += 5 + static_cast<int>((h >> 12) % 9);
  }
  return slip;
}

// The rock is lit by the lamps and, more dimly, by the tunnels it stands beside; deep in the
// rock it is dark.
void DrawRock(Canvas& canvas, const Mask& tunnels, const std::vector<float>& lamplight,
              uint32_t seed) {
  const std::vector<float> tunnelDistance = DistanceFrom(tunnels);
  const Strata strata(seed);
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (tunnels.Has(x, y)) continue;
      int stratum = 0, depth = 0;
      strata.Find(x, y + Slip(x, y, seed), stratum, depth);
      const float d = lamplight[y * PictureWidth + x];
      const float t = tunnelDistance[y * PictureWidth + x];
      // The reach of the light wanders, so its edge follows no line.
      const double reach = SmoothNoise(x, y, 9, seed + 2) * 10;
      const int light = d < 14 + reach ? 2 : (d < 38 + reach || t < 8 + reach ? 1 : 0);
      const int kind = strata.Kinds[stratum];
      uint8_t colour = Tones[kind][light].At(x, y);
      // A dark parting on top of each stratum, and below it an edge that catches the light.
      if (depth == 0) colour = Black;
      if (depth == 1 && light > 0) colour = Tones[3][light].At(x, y);
      canvas.Set(x, y, colour);
    }
  }
}

struct Lamp {
  int X, Y;
};

// A lamp hung on the wall: a bracket, a black frame around a yellow flame, and its warm light
// thinning out over the dark.
void DrawLamp(Canvas& canvas, const Lamp& lamp) {
  Mask glow;
  AddEllipse(glow, lamp.X, lamp.Y, 7, 5);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      if (glow.Has(px, py) && Checker(px, py) && canvas.At(px, py) == Black) {
        canvas.Set(px, py, Red);
      }
    }
  }
  // The bracket, the lamp's black cage and its flame.
  DrawLine(canvas, lamp.X - 4, lamp.Y - 5, lamp.X, lamp.Y - 5, Brown);
  DrawLine(canvas, lamp.X - 4, lamp.Y - 4, lamp.X - 4, lamp.Y - 2, Brown);
  Mask flame;
  AddRect(flame, lamp.X - 1, lamp.Y - 3, lamp.X + 1, lamp.Y + 1);
  Blob(
      canvas, flame, [&lamp](int, int py) -> uint8_t { return py < lamp.Y - 1 ? White : Yellow; },
      Black);
}

// A prop of the timbering: a post against the wall under a cap beam.
void DrawPost(Canvas& canvas, int x, int top, int bottom) {
  Mask post;
  AddRect(post, x, top + 2, x + 1, bottom);
  AddRect(post, x - 4, top, x + 5, top + 1);
  Blob(
      canvas, post,
      [x, top](int px, int py) -> uint8_t {
        if (py <= top + 1) return py == top ? Yellow : Brown;
        return px == x ? Brown : Red;
      },
      Black);
}

// Two rails on sleepers, from one point to another, level or straight down.
void DrawRails(Canvas& canvas, int x1, int y1, int x2, int y2) {
  const bool level = y1 == y2;
  const int from = level ? std::min(x1, x2) : std::min(y1, y2);
  const int to = level ? std::max(x1, x2) : std::max(y1, y2);
  for (int t = from; t <= to; ++t) {
    for (int across = -1; across <= 4; ++across) {
      const int px = level ? t : x1 + across, py = level ? y1 + across : t;
      if (t % 4 < 2) canvas.Set(px, py, Brown);
      if (across == 0 || across == 3) canvas.Set(px, py, LightGrey);
    }
  }
}

// Ore carts of three loads: a heap of grey ore, a heap with glinting gold, or empty with a pick
// leaning in it.
void DrawMineCart(Canvas& canvas, int x, int y, uint32_t h) {
  const int load = static_cast<int>(h % 3);
  Mask body;
  AddPolygon(body, {{x - 7, y - 8}, {x + 7, y - 8}, {x + 5, y - 2}, {x - 5, y - 2}});
  Blob(
      canvas, body, [x](int px, int) -> uint8_t { return px < x + 3 ? Brown : Red; }, Black);
  if (load < 2) {
    Mask ore;
    AddEllipse(ore, x, y - 9, 5, 2);
    Blob(
        canvas, ore, [x](int px, int) -> uint8_t { return px < x ? LightGrey : DarkGrey; }, Black);
    if (load == 1) {
      canvas.Set(x - 2, y - 10, Yellow);
      canvas.Set(x - 1, y - 10, Yellow);
      canvas.Set(x + 2, y - 9, Yellow);
      canvas.Set(x + 3, y - 9, Yellow);
    }
  } else {
    DrawLine(canvas, x - 5, y - 8, x + 5, y - 8, Black);
    DrawThickLine(canvas, x + 1, y - 8, x + 5, y - 16, 2, Brown);
    DrawLine(canvas, x + 2, y - 17, x + 8, y - 14, LightGrey);
  }
  for (int wheel : {-3, 3}) FillEllipse(canvas, x + wheel, y - 1, 1, 1, Solid(Black));
}

}  // namespace

// Map 8: the mines of the dwarves, tunnels hewn through the rock along the paths, opening into
// halls with crystals and pools, held up by timber, with rails for the carts and lamps on the
// walls.
void DrawMines(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water) {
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
  tunnels = Smoothed(tunnels, 2);
  // A lamp on the far wall of every other stretch of tunnel, a prop of timber on the others.
  std::vector<Lamp> lamps;
  std::vector<Lamp> posts;
  Mask lampSpots;
  for (const PathLink& link : geometry.Links) {
    if (link.To == 0 || link.Long) continue;
    const int mx = (link.X1 + link.X2) / 2 + StoneOffsetX, my = (link.Y1 + link.Y2) / 2;
    const bool level = link.Y1 == link.Y2;
    const Lamp spot = level ? Lamp{mx, my - 11} : Lamp{mx - 11, my};
    if (Hash(mx, my, 83) % 2 == 0) {
      lamps.push_back(spot);
      lampSpots.Add(spot.X, spot.Y);
    } else if (level) {
      posts.push_back(spot);
    }
  }
  DrawRock(canvas, tunnels, DistanceFrom(lampSpots), 81);
  Paint(canvas, tunnels, CaveFloor(83));
  // The tunnel walls: the face of the rock above the floor, lit at its foot.
  for (int y = LandBottom; y >= 0; --y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (tunnels.Has(x, y) || !tunnels.Has(x, y + 1)) continue;
      for (int h = 0; h < 4 && !tunnels.Has(x, y - h); ++h) {
        canvas.Set(x, y - h, h == 3 ? Black : (h == 0 || Checker(x, y - h) ? DarkGrey : Brown));
      }
    }
  }
  Outline(canvas, tunnels, Black);
  // Rails run along the stretches where a slow noise says the dwarves laid them, beside the path.
  for (const PathLink& link : geometry.Links) {
    if (link.To == 0 || link.Long) continue;
    const int mx = (link.X1 + link.X2) / 2, my = (link.Y1 + link.Y2) / 2;
    if (SmoothNoise(mx, my, 120, 84) < 0.45) continue;
    const int x1 = link.X1 + StoneOffsetX, x2 = link.X2 + StoneOffsetX;
    if (link.Y1 == link.Y2) {
      DrawRails(canvas, x1, link.Y1 + 8, x2, link.Y1 + 8);
    } else if (link.X1 == link.X2) {
      DrawRails(canvas, x1 + 8, link.Y1, x1 + 8, link.Y2);
    }
  }
  Join(water, Pools(Blocked(clear, LandOutside(tunnels)), 50, 0.25, 84));
  DrawWater(canvas, water, Dither(Black, DarkGrey, 8), 1, 85);
  Paint(canvas, water, [](int x, int y) -> uint8_t { return Checker(x, y) ? Blue : Black; });
  Outline(canvas, water, Black);
  for (const Lamp& post : posts) DrawPost(canvas, post.X, post.Y - 5, post.Y + 5);
  for (const Lamp& lamp : lamps) DrawLamp(canvas, lamp);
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
                [](Canvas& c, int x, int y, uint32_t h) { DrawMineCart(c, x, y, h); });
  scenery.Strew(
      0, 6, 639, LandBottom, 16, RockReach(1), false, Sparse(0.4, 91),
      [](Canvas& c, int x, int y, uint32_t h) { ::DrawRock(c, x, y, static_cast<int>(h % 2), h); });
  scenery.Finish();
}
