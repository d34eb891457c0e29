// The six main maps, each with its own ground, waters and scenery around the paths.
#include "landmarks.h"
#include "landscape.h"
#include "noise.h"
#include "scenery.h"
#include "terrain.h"

namespace {

// A river: a chain of round strokes along its course.
void AddRiver(Mask& water, std::initializer_list<Point> course, int width) {
  const std::vector<Point> points(course);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    AddStroke(water, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, width);
  }
}

// A pond that looks round on the screen, where a pixel is 1.37 times as tall as wide: a main
// basin `rise` pixels high and 1.37 times that wide, and a smaller bay off its lower left.
void AddPond(Mask& water, int x, int y, int rise) {
  AddEllipse(water, x, y, rise * 137 / 100, rise);
  AddEllipse(water, x - rise * 6 / 5, y + rise * 2 / 5, rise * 3 / 4, rise * 11 / 20);
}

Scenery::Draw Tree() {
  return [](Canvas& c, int x, int y, uint32_t h) {
    DrawLeafyTree(c, x, y, static_cast<int>(h % 3), h);
  };
}
Scenery::Draw ShadedTree() {
  return [](Canvas& c, int x, int y, uint32_t h) {
    DrawLeafyTree(c, x, y, static_cast<int>(h % 3), h, true);
  };
}
Scenery::Draw Pine() {
  return [](Canvas& c, int x, int y, uint32_t h) { DrawPine(c, x, y, static_cast<int>(h % 3), h); };
}
Scenery::Draw Bush(bool shaded = false) {
  return [shaded](Canvas& c, int x, int y, uint32_t h) {
    const uint8_t berries[] = {Green, Green, LightRed, Yellow};
    DrawBush(c, x, y, static_cast<int>(h % 2), berries[(h >> 4) % 4], shaded);
  };
}
Scenery::Draw Rock() {
  return [](Canvas& c, int x, int y, uint32_t h) { DrawRock(c, x, y, static_cast<int>(h % 3), h); };
}

// Woods in clumps, single trees thinning out around their edges, a tree now and then along the
// roads, and bushes and rocks scattered between.
void Meadowland(Scenery& scenery, const Mask& clear, double woods, uint32_t seed) {
  scenery.Strew(0, 10, 639, LandBottom, 11, LeafyTreeReach(2), true, Patches(70, 1 - woods, seed),
                Tree());
  scenery.Strew(
      0, 10, 639, LandBottom, 19, LeafyTreeReach(2), false,
      [=](int x, int y) {
        const double n = SmoothNoise(x, y, 70, seed);
        return n > 0.9 - woods && PixelNoise(x, y, seed + 3) < 0.5;
      },
      Tree());
  scenery.Strew(0, 10, 639, LandBottom, 17, LeafyTreeReach(1), false,
                Beside(clear, 3, 9, 0.3, seed + 4), Tree());
  scenery.Strew(0, 8, 639, LandBottom, 16, BushReach(1), false, Sparse(0.3, seed + 1), Bush());
  scenery.Strew(0, 8, 639, LandBottom, 40, RockReach(1), false, Sparse(0.3, seed + 2), Rock());
}

// Map 1: a volcanic island in the open sea; the ferry lands at its eastern jetty.
void FireIsland(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, DeepWater(11));
  Mask island;
  AddPolygon(island, {{70, 40},
                      {96, 6},
                      {160, 0},
                      {214, 14},
                      {252, 30},
                      {286, 38},
                      {295, 60},
                      {288, 82},
                      {300, 102},
                      {336, 120},
                      {350, 160},
                      {330, 204},
                      {282, 234},
                      {212, 250},
                      {142, 242},
                      {100, 216},
                      {84, 170},
                      {80, 120},
                      {68, 80}});
  AddEllipse(island, 566, 236, 26, 11);
  water = LandOutside(island);
  Paint(canvas, LandOutside(water), Meadow(12));
  DrawWater(canvas, water, Sand(13), 7, 14);
  DrawWaves(canvas, water, 420, 15);
  DrawTufts(canvas, LandOutside(water), 220, LightGreen, 10);
  DrawVolcano(canvas, 150, 76, 58, 58);
  Mask blocked = Blocked(clear, water);
  AddRect(blocked, 92, 10, 208, 76);
  Scenery scenery(canvas, blocked, 16);
  // Palms of three sizes stand in groves inland and lean out over the beach.
  const auto palm = [](Canvas& c, int x, int y, uint32_t h) {
    DrawPalm(c, x, y, static_cast<int>(h % 3), h & 8);
  };
  scenery.Strew(80, 0, 360, LandBottom, 15, PalmReach(2), false, Beside(water, 2, 18, 0.8, 170),
                palm);
  scenery.Strew(80, 0, 360, LandBottom, 12, PalmReach(2), false, Patches(36, 0.42, 17), palm);
  scenery.Strew(80, 0, 360, LandBottom, 12, BushReach(1), false, Sparse(0.5, 18), Bush());
  scenery.Strew(80, 0, 360, LandBottom, 30, RockReach(1), false, Sparse(0.4, 19), Rock());
  scenery.Finish();
  DrawPalm(canvas, 560, 238, 1, true);
  DrawPalm(canvas, 574, 240, 0, false);
  // Rocks in the surf.
  for (const Point& rock :
       {Point{612, 96}, Point{380, 36}, Point{618, 272}, Point{430, 262}, Point{372, 236}}) {
    // Surf breaks white around their feet.
    for (int f = -10; f <= 15; ++f) {
      if ((f + 12) % 7 < 4) canvas.Set(rock.X + f, rock.Y + 1 + ((f + 12) / 7) % 2, White);
    }
    DrawRock(canvas, rock.X, rock.Y, 2, 19);
    DrawRock(canvas, rock.X + 9, rock.Y + 2, 0, 20);
  }
  DrawShip(canvas, 470, 150);
  DrawSeaSerpent(canvas, 420, 214);
}

// Map 2: the green meadows where every hero starts, cut by a river that only the long bridge
// crosses.
void GreenMarch(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, Meadow(21));
  AddRiver(water,
           {{285, -10},
            {282, 45},
            {298, 100},
            {296, 140},
            {312, 182},
            {318, 230},
            {302, LandBottom + 10}},
           38);
  AddPond(water, 160, 250, 25);
  DrawWater(canvas, water, Dither(Green, Brown, 6), 2, 22);
  DrawWaves(canvas, water, 250, 23);
  Mask meadow = LandOutside(water);
  DrawFlowers(canvas, meadow, 420, 24);
  DrawTufts(canvas, meadow, 500, LightGreen, 25);
  Scenery scenery(canvas, Blocked(clear, water), 26);
  Mask banks = water;
  Grow(banks, 5);
  scenery.Strew(
      0, 0, 639, LandBottom, 7, ReedsReach(), false,
      [&banks, &water](int x, int y) { return banks.Has(x, y) && !water.Has(x, y); },
      [](Canvas& c, int x, int y, uint32_t) { DrawReeds(c, x, y); });
  Meadowland(scenery, clear, 0.45, 27);
  scenery.Finish();
}

// Map 3: rolling hills with fields and a windmill; the weaponsmith and a healer live here.
void Hills(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, Meadow(31));
  AddPond(water, 618, 246, 29);
  DrawWater(canvas, water, Sand(32), 3, 33);
  DrawWaves(canvas, water, 60, 34);
  Mask blocked = Blocked(clear, water);
  struct Field {
    int Left, Top, Right, Bottom;
  };
  constexpr Field Fields[] = {{190, 60, 260, 108},  {270, 48, 330, 100},  {196, 118, 300, 152},
                              {170, 190, 250, 230}, {262, 196, 330, 250}, {170, 240, 250, 276}};
  for (const Field& f : Fields) {
    DrawCropField(canvas, f.Left, f.Top, f.Right, f.Bottom, static_cast<uint32_t>(f.Left));
    AddRect(blocked, f.Left - 1, f.Top - 1, f.Right + 1, f.Bottom + 1);
  }
  // Hills of three builds and many sizes, strewn at random and drawn from the back.
  Scenery hills(canvas, blocked, 38);
  for (const Point& p : ScatterPoints(-30, 20, PictureWidth + 30, LandBottom, 46, 39)) {
    const uint32_t h = Hash(p.X, p.Y, 39);
    const int kind = static_cast<int>(h % 3);
    const int half = 22 + static_cast<int>(h % 30) + (kind == 1 ? 14 : 0);
    const int height = 12 + static_cast<int>((h >> 8) % 14);
    hills.PutShaped(p.X, p.Y, HillShape(p.X, p.Y, half, height, kind),
                    [half, height, kind](Canvas& c, int hx, int hy, uint32_t) {
                      DrawHill(c, hx, hy, half, height, kind);
                    });
  }
  hills.Finish();
  DrawTufts(canvas, LandOutside(water), 600, LightGreen, 35);
  Scenery scenery(canvas, blocked, 36);
  scenery.Put(350, 236, {18, 34, 18, 2},
              [](Canvas& c, int x, int y, uint32_t) { DrawWindmill(c, x, y); });
  Meadowland(scenery, clear, 0.4, 37);
  scenery.Finish();
}

// Map 4: the dark forest between the meadows, the hills and the mountains.
void DarkForest(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, ForestFloor(41));
  AddPond(water, 300, 250, 19);
  AddPond(water, 545, 241, 13);
  DrawWater(canvas, water, Dither(Green, Black, 6), 2, 42);
  // Forest pools lie in the trees' shade.
  Paint(canvas, Inner(water, 3), [](int x, int y) -> uint8_t {
    return StepRamp(x, y, 0.3 + SmoothNoise(x, y, 20, 47) * 0.15, {Black, Blue, LightBlue});
  });
  DrawWaves(canvas, water, 40, 43);
  Scenery scenery(canvas, Blocked(clear, water), 44);
  scenery.Strew(0, 6, 639, LandBottom, 9, PineReach(2), true, Patches(50, 0.45, 45), Pine());
  scenery.Strew(0, 6, 639, LandBottom, 10, LeafyTreeReach(2), true, Anywhere, ShadedTree());
  scenery.Strew(0, 6, 639, LandBottom, 12, BushReach(1), false, Anywhere, Bush(true));
  scenery.Strew(0, 6, 639, LandBottom, 30, RockReach(1), false, Sparse(0.5, 46), Rock());
  scenery.Finish();
}

// Map 5: the coast, with the bank, the horse stable and the ferry out to the island.
void Coast(Canvas& canvas, const Mask& clear, Mask& water) {
  FillLand(canvas, Meadow(51));
  AddPolygon(water, {{420, -2},
                     {641, -2},
                     {641, LandBottom + 1},
                     {600, LandBottom + 1},
                     {596, 252},
                     {604, 214},
                     {600, 160},
                     {606, 110},
                     {604, 80},
                     {600, 54},
                     {596, 24},
                     {586, 12},
                     {540, 9},
                     {480, 8}});
  AddPond(water, 250, 250, 21);
  DrawWater(canvas, water, Sand(52), 8, 53);
  DrawWaves(canvas, water, 400, 54);
  Mask blocked = Blocked(clear, water);
  DrawCropField(canvas, 380, 186, 470, 224, 55);
  DrawCropField(canvas, 480, 186, 545, 224, 56);
  AddRect(blocked, 378, 184, 547, 226);
  DrawCropField(canvas, 160, 128, 210, 152, 62);
  AddRect(blocked, 158, 126, 212, 154);
  DrawFlowers(canvas, LandOutside(water), 300, 57);
  DrawTufts(canvas, LandOutside(water), 500, LightGreen, 50);
  Scenery scenery(canvas, blocked, 58);
  // A farm fills the meadows between the roads: the farmstead, its vegetable plot, an orchard
  // of apple trees in two rows, and a copse behind.
  scenery.Put(268, 118, FarmsteadReach(),
              [](Canvas& c, int x, int y, uint32_t) { DrawFarmstead(c, x, y); });
  scenery.Put(200, 104, CottageReach(),
              [](Canvas& c, int x, int y, uint32_t) { DrawCottage(c, x, y, false); });
  for (int i = 0; i < 6; ++i) {
    const uint32_t h = Hash(i, 5, 61);
    scenery.Put(346 + (i % 3) * 25 + (i / 3) * 10 + static_cast<int>(h % 3),
                124 + (i / 3) * 24 + static_cast<int>((h >> 4) % 2), TreeReach(1),
                [](Canvas& c, int x, int y, uint32_t fruit) {
                  DrawTree(c, x, y, 1, fruit);
                  for (int apple = 0; apple < 3; ++apple) {
                    const int ax = x - 4 + static_cast<int>((fruit >> (apple * 3)) % 8);
                    const int ay = y - 12 + static_cast<int>((fruit >> (apple * 3 + 12)) % 5);
                    c.Set(ax, ay, LightRed);
                    c.Set(ax + 1, ay, LightRed);
                  }
                });
  }
  scenery.Strew(150, 50, 250, 110, 11, TreeReach(2), true, Patches(24, 0.35, 60), Tree());
  Meadowland(scenery, clear, 0.35, 59);
  scenery.Finish();
  DrawLighthouse(canvas, 622, 200);
}

// Map 6: the mountains, with a gorge that only a rope bridge spans.
void Mountains(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water) {
  FillLand(canvas, RockGround(61));
  // The bridge is the long step across the gorge.
  int bridgeX = 0;
  for (const PathLink& link : geometry.Links) {
    if (link.Long) bridgeX = link.X1 + StoneOffsetX;
  }
  DrawGorge(canvas, 476, 116, 639, 148, bridgeX, water);
  Mask blocked = Blocked(clear, water);
  Scenery scenery(canvas, blocked, 62);
  // Rows of peaks from the back to the front, wherever the paths leave room for them; the
  // smaller hills fill the gaps the great peaks leave.
  for (int row = 0; row < 15; ++row) {
    const bool great = row % 2 == 0;
    const int foot = 40 + row * 17;
    for (int x = (row % 4) * 17; x < PictureWidth + 40; x += great ? 74 : 52) {
      const uint32_t h = Hash(x, row, 62);
      const int half = great ? 36 + static_cast<int>(h % 24) : 18 + static_cast<int>(h % 12);
      const int height =
          great ? 40 + static_cast<int>((h >> 8) % 40) : 16 + static_cast<int>((h >> 8) % 14);
      const int px = x + static_cast<int>((h >> 16) % 28) - 14;
      scenery.PutShaped(px, foot, MountainShape(px, foot, half, height, 62),
                        [half, height](Canvas& c, int mx, int my, uint32_t) {
                          DrawMountain(c, mx, my, half, height, height > 52, 62);
                        });
    }
  }
  scenery.Strew(0, 6, 639, LandBottom, 13, PineReach(1), false, Sparse(0.35, 63), Pine());
  scenery.Strew(0, 6, 639, LandBottom, 15, RockReach(2), false, Sparse(0.5, 64), Rock());
  scenery.Finish();
}

}  // namespace

void DrawMainLand(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
                  Mask& water) {
  switch (map) {
    case 1:
      FireIsland(canvas, clear, water);
      break;
    case 2:
      GreenMarch(canvas, clear, water);
      break;
    case 3:
      Hills(canvas, clear, water);
      break;
    case 4:
      DarkForest(canvas, clear, water);
      break;
    case 5:
      Coast(canvas, clear, water);
      break;
    default:
      Mountains(canvas, geometry, clear, water);
      break;
  }
}
