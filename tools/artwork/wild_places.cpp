// The five wild places below the main maps, where the inscriptions hide.
#include <algorithm>
#include <cmath>
#include <vector>

#include "landscape.h"
#include "materials.h"
#include "noise.h"
#include "scenery.h"
#include "terrain.h"

namespace {

// The pixels of `allowed` that can be reached from `from` in steps through `allowed`.
Mask Reached(const Mask& from, const Mask& allowed) {
  Mask reached;
  std::vector<Point> frontier;
  for (int y = from.Top; y <= from.Bottom; ++y) {
    for (int x = from.Left; x <= from.Right; ++x) {
      if (from.Has(x, y)) frontier.push_back({x, y});
    }
  }
  while (!frontier.empty()) {
    const Point p = frontier.back();
    frontier.pop_back();
    for (const Point& d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
      const int x = p.X + d.X, y = p.Y + d.Y;
      if (allowed.Has(x, y) && !reached.Has(x, y) && !from.Has(x, y)) {
        reached.Add(x, y);
        frontier.push_back({x, y});
      }
    }
  }
  return reached;
}

// Where a smooth noise dips, away from everything that must stay clear.
Mask Pools(const Mask& clear, int size, double level, uint32_t seed) {
  Mask keep = clear;
  Grow(keep, 4);
  Mask pools;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (SmoothNoise(x, y, size, seed) < level && !keep.Has(x, y)) pools.Add(x, y);
    }
  }
  return pools;
}

// Winding streams where a smooth noise crosses its middle, broken where the paths run.
Mask Streams(const Mask& clear, int size, double width, uint32_t seed) {
  Mask keep = clear;
  Grow(keep, 3);
  Mask streams;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (std::abs(SmoothNoise(x, y, size, seed) - 0.5) < width && !keep.Has(x, y)) {
        streams.Add(x, y);
      }
    }
  }
  return streams;
}

// Thin veils of mist drifting over the land, never over the paths.
void Mist(Canvas& canvas, const Mask& clear, uint32_t seed) {
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // The veils thicken gradually from their edges, so they drift rather than stand.
      const double veil = SmoothNoise(x, y * 3, 90, seed);
      const int level = static_cast<int>((veil - 0.6) * 36);
      if (level > 0 && !clear.Has(x, y) && DitherOn(x, y, std::min(level, 5))) {
        canvas.Set(x, y, LightGrey);
      }
    }
  }
}

Scenery::Draw DeadTree() {
  return [](Canvas& c, int x, int y, uint32_t h) {
    DrawDeadTree(c, x, y, static_cast<int>(h % 3), h);
  };
}

// Map 7: a swamp of black pools, reeds, dead trees, mist and will-o'-the-wisps.
void Swamp(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, Marsh(71));
  Join(water, Pools(clear, 34, 0.3, 72));
  DrawWater(canvas, water, Dither(Brown, Black, 6), 2, 73);
  // Still, dark water under a skin of duckweed, its lower rims catching the light.
  Paint(canvas, water, [](int x, int y) -> uint8_t {
    if (SmoothNoise(x, y, 7, 74) > 0.8) return DitherOn(x, y, 6) ? Black : Green;
    return Ramp(x, y, 0.12 + SmoothNoise(x, y, 30, 80) * 0.2, {Black, Blue, Cyan});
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
  scenery.Strew(0, 6, 639, LandBottom, 28, DeadTreeReach(2), false, Sparse(0.6, 76), DeadTree());
  scenery.Strew(0, 6, 639, LandBottom, 16, BushReach(1), false, Sparse(0.4, 77),
                [](Canvas& c, int x, int y, uint32_t h) {
                  DrawBush(c, x, y, static_cast<int>(h % 2), h % 3 ? Green : Magenta, true);
                });
  scenery.Finish();
  Mist(canvas, clear, 78);
  Sequence wisps(79);
  for (int i = 0; i < 14; ++i) {
    const int x = wisps.Below(PictureWidth), y = wisps.Below(LandBottom - 10);
    if (clear.Has(x, y)) continue;
    canvas.Set(x, y, Yellow);
    canvas.Set(x + 1, y, White);
    canvas.Set(x, y + 1, LightCyan);
  }
}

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

// Map 8: the mines of the dwarves, tunnels hewn through the rock along the paths, opening into
// halls with crystals, pools and the dwarves' carts.
void Mines(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water) {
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

// Map 9: the ruins of an old city, fallen houses and columns in the grass, old pavement between.
void Ruins(Canvas& canvas, const Mask& clear, Mask&) {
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

// Map 10: a field of the dead: rows of graves, a crypt or two, dead trees and creeping mist.
void FieldOfTheDead(Canvas& canvas, const Mask& clear, Mask&) {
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

// Map 11: the fire mountain, black rock split by streams of lava, spires and smoking vents.
void FireMountain(Canvas& canvas, const Mask& clear, Mask& water) {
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

}  // namespace

void DrawWildPlace(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
                   Mask& water) {
  switch (map) {
    case 7:
      Swamp(canvas, clear, water);
      break;
    case 8:
      Mines(canvas, geometry, clear, water);
      break;
    case 9:
      Ruins(canvas, clear, water);
      break;
    case 10:
      FieldOfTheDead(canvas, clear, water);
      break;
    default:
      FireMountain(canvas, clear, water);
      break;
  }
}
