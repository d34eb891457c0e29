// The two scenes behind the fights, seen from the side with the hero on the left.
#include "fight_scenes.h"

#include <cmath>

#include "dungeon_hall.h"
#include "figures.h"
#include "grounds.h"
#include "noise.h"
#include "panel.h"
#include "placement.h"
#include "skies.h"
#include "terrain.h"

namespace {

constexpr int GroundLine = 84;

// The groves along the far edge of the meadow: where each stands, how many trees, how wide.
struct Grove {
  int Centre, Count, Spread;
};
constexpr Grove Groves[] = {{18, 6, 40},  {112, 3, 22}, {196, 7, 46}, {286, 2, 12},
                            {400, 8, 52}, {488, 3, 20}, {618, 5, 34}};

// Grass that is lighter in the sun near the front, in broad dithered swells.
Ink SideMeadow() {
  return [](int x, int y) -> uint8_t {
    const double t = 0.05 + (y - GroundLine) / 320.0 +
                     SmoothNoise(x, static_cast<int>(y * PixelAspect), 30, 4) * 0.4;
    return StepRamp(x, y, t, {Green, LightGreen}, 0.12);
  };
}

// A trodden path from the front of the meadow to the trees.
Mask FootPath() {
  Mask path;
  for (int y = GroundLine + 2; y < PanelTop; ++y) {
    const double t = double(y - GroundLine) / (PanelTop - GroundLine);
    const int centre = 380 - static_cast<int>(t * t * 40 + std::sin(t * 5) * 14);
    const int half = 3 + static_cast<int>(t * 44);
    AddRect(path, centre - half, y, centre + half, y);
  }
  return path;
}

}  // namespace

Canvas DrawGoblinClearing() {
  Canvas canvas;
  DrawSky(canvas, 0, GroundLine, SkyKind::Day);
  DrawSun(canvas, 560, 24, 10);
  DrawCloud(canvas, 140, 22, 70, White, LightGrey);
  DrawCloud(canvas, 380, 34, 90, White, LightGrey);
  // Far hills pale in the haze, nearer ones darker.
  DrawRidge(canvas, GroundLine - 6, 30, 150, Dither(Cyan, LightBlue, 8), Cyan, 10);
  DrawRidge(canvas, GroundLine, 18, 110, Dither(Green, Cyan, 8), Green, 9);
  FillRect(canvas, 0, GroundLine, PictureWidth - 1, PanelTop - 1, SideMeadow());
  const Mask path = FootPath();
  Paint(canvas, path, [](int x, int y) -> uint8_t {
    return StepRamp(x, y, SmoothNoise(x, static_cast<int>(y * PixelAspect), 9, 5) * 0.7,
                    {Brown, Yellow}, 0.15);
  });
  Outline(canvas, path, Green);
  Mask meadow;
  AddRect(meadow, 0, GroundLine + 14, PictureWidth - 1, PanelTop - 2);
  Mask grass = meadow;
  for (int y = path.Top; y <= path.Bottom; ++y) {
    for (int x = path.Left - 4; x <= path.Right + 4; ++x) {
      if (path.Has(x, y) || path.Has(x - 4, y) || path.Has(x + 4, y)) grass.Remove(x, y);
    }
  }
  DrawTufts(canvas, grass, 320, LightGreen, 6);
  DrawFlowers(canvas, grass, 160, 8);
  // The wood behind the meadow in groves of different size with open meadow between them,
  // drawn back to front so that the trees overlap.
  Props wood;
  for (const auto& [centre, count, spread] : Groves) {
    Sequence sequence(static_cast<uint32_t>(centre) + 11);
    for (int i = 0; i < count; ++i) {
      const int tx =
          centre + sequence.Below(spread) - spread / 2 + sequence.Below(spread) - spread / 2;
      const int ty = GroundLine + 2 + sequence.Below(8) + sequence.Below(5);
      if (tx > 540 && tx < 590) continue;  // a gap where the far goblin stands
      const uint32_t h = sequence.Next();
      const int size =
          ty > GroundLine + 9 ? 2 + static_cast<int>(h % 2) : 1 + static_cast<int>(h % 2);
      wood.Add(ty, [&canvas, tx, ty, size, h] {
        if (h % 4 == 0) {
          DrawPine(canvas, tx, ty, size, h);
        } else {
          DrawTree(canvas, tx, ty, size, h);
        }
      });
    }
  }
  wood.DrawAll();
  for (const Point& bush : {Point{24, 284}, Point{44, 280}, Point{228, 280}, Point{260, 284},
                            Point{470, 282}, Point{596, 284}, Point{616, 278}, Point{612, 240}}) {
    DrawBush(canvas, bush.X, bush.Y, 2 + static_cast<int>(Hash(bush.X, 0, 7) % 2),
             bush.X % 3 == 0 ? LightRed : Green);
  }
  // Shadows at the feet of those who are about to fight.
  for (const Point& feet : {Point{92, 272}, Point{172, 282}, Point{566, 99}}) {
    Mask shadow;
    AddEllipse(shadow, feet.X + 4, feet.Y, feet.Y < 100 ? 6 : 16, feet.Y < 100 ? 1 : 3);
    Shade(canvas, shadow, 8);
  }
  // One goblin far off at the edge of the wood, one close in front of the hero.
  DrawGoblin(canvas, 566, 99, true, 0.55);
  DrawGoblin(canvas, 172, 282, true, 1.3);
  DrawHero(canvas, 92, 272, 1.0);
  DrawPanel(canvas, PanelKind::Fight);
  return canvas;
}

Canvas DrawDungeonScene() {
  Canvas canvas;
  DrawDungeonHall(canvas);
  DrawHero(canvas, 92, 278, 1.0);
  DrawPanel(canvas, PanelKind::Fight);
  return canvas;
}
