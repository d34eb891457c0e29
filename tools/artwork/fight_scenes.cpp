// The two scenes behind the fights, seen from the side with the hero on the left.
#include "fight_scenes.h"

#include "figures.h"
#include "noise.h"
#include "panel.h"
#include "skies.h"
#include "terrain.h"

namespace {

constexpr int GroundLine = 84;

Ink SideMeadow() {
  return [](int x, int y) -> uint8_t {
    const int level = 2 + (y - GroundLine) / 30 + static_cast<int>(SmoothNoise(x, y, 30, 4) * 4);
    if (PixelNoise(x, y, 5) < 0.02) return LightGreen;
    return DitherOn(x, y, level) ? Green : LightGreen;
  };
}

Ink CaveWall() {
  return [](int x, int y) -> uint8_t {
    const double n = SmoothNoise(x, y, 18, 6) * 0.7 + PixelNoise(x, y, 7) * 0.3;
    if (n > 0.72) return DarkGrey;
    if (n > 0.55) return DitherOn(x, y, 6) ? DarkGrey : Black;
    return Black;
  };
}

void DrawTorch(Canvas& canvas, int x, int y) {
  FillRect(canvas, x - 1, y, x + 1, y + 14, Solid(Brown));
  Mask flame;
  AddEllipse(flame, x, y - 4, 4, 6);
  AddPolygon(flame, {{x - 3, y - 6}, {x, y - 16}, {x + 3, y - 6}});
  Paint(canvas, flame, [x, y](int px, int py) -> uint8_t {
    if (py > y - 5 && px > x - 2 && px < x + 2) return Yellow;
    return DitherOn(px, py, 8) ? LightRed : Yellow;
  });
  Mask glow;
  AddEllipse(glow, x, y - 4, 16, 16);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      if (glow.Has(px, py) && !flame.Has(px, py) && canvas.At(px, py) == Black &&
          DitherOn(px, py, 2)) {
        canvas.Set(px, py, Red);
      }
    }
  }
}

void DrawTreasure(Canvas& canvas, int x, int y) {
  Mask pile;
  AddEllipse(pile, x, y, 34, 14);
  for (int py = y + 1; py <= y + 14; ++py) {
    for (int px = x - 34; px <= x + 34; ++px) pile.Remove(px, py);
  }
  Blob(
      canvas, pile,
      [](int px, int py) -> uint8_t {
        const double n = PixelNoise(px, py, 8);
        if (n < 0.08) return White;
        return DitherOn(px, py, 6) ? Brown : Yellow;
      },
      Black);
  Mask chest;
  AddRect(chest, x + 8, y - 16, x + 26, y - 4);
  Blob(
      canvas, chest, [](int px, int) -> uint8_t { return px % 4 == 0 ? Black : Brown; }, Black);
  FillRect(canvas, x + 8, y - 12, x + 26, y - 11, Solid(Yellow));
  FillRect(canvas, x + 16, y - 11, x + 18, y - 8, Solid(Yellow));
}

void DrawBones(Canvas& canvas, int x, int y) {
  DrawThickLine(canvas, x - 8, y, x + 8, y - 3, 3, White);
  FillEllipse(canvas, x - 9, y, 2, 2, Solid(White));
  FillEllipse(canvas, x + 9, y - 3, 2, 2, Solid(White));
  Mask skull;
  AddEllipse(skull, x + 18, y - 3, 5, 4);
  Blob(canvas, skull, Solid(White), Black);
  canvas.Set(x + 16, y - 3, Black);
  canvas.Set(x + 19, y - 3, Black);
}

}  // namespace

Canvas DrawGoblinClearing() {
  Canvas canvas;
  DrawSky(canvas, 0, GroundLine, SkyKind::Day);
  DrawSun(canvas, 560, 24, 10);
  DrawCloud(canvas, 140, 22, 70, White, LightGrey);
  DrawCloud(canvas, 380, 34, 90, White, LightGrey);
  DrawRidge(canvas, GroundLine, 26, 120, Dither(Green, Black, 5), Black, 9);
  FillRect(canvas, 0, GroundLine, PictureWidth - 1, PanelTop - 1, SideMeadow());
  // Trees close behind the clearing, goblins peering from the undergrowth all around it.
  for (const int tx : {20, 70, 150, 240, 330, 420, 520, 610}) {
    DrawTree(canvas, tx, GroundLine + 8, 2 + static_cast<int>(Hash(tx, 1, 2) % 2), 3);
  }
  struct Peeker {
    int X, Y;
    bool Left;
  };
  constexpr Peeker Goblins[] = {{262, 78, false}, {455, 82, true},   {580, 74, true},
                                {618, 172, true}, {300, 262, false}, {520, 258, true}};
  for (const Peeker& g : Goblins) {
    DrawGoblin(canvas, g.X, g.Y, g.Left, 2);
    DrawBush(canvas, g.X - 14, g.Y + 20, 3, Green);
    DrawBush(canvas, g.X + 12, g.Y + 22, 3, LightRed);
    DrawBush(canvas, g.X, g.Y + 24, 2, Green);
  }
  DrawFlowers(
      canvas,
      [] {
        Mask m;
        AddRect(m, 0, GroundLine + 4, PictureWidth - 1, PanelTop - 2);
        return m;
      }(),
      400, 8);
  DrawKnight(canvas, 96, 272);
  DrawPanel(canvas, PanelKind::Fight);
  return canvas;
}

Canvas DrawDragonLair() {
  Canvas canvas;
  FillRect(canvas, 0, 0, PictureWidth - 1, PanelTop - 1, CaveWall());
  // The floor of the lair.
  FillRect(canvas, 0, 252, PictureWidth - 1, PanelTop - 1, [](int x, int y) -> uint8_t {
    return DitherOn(x, y, 4 + (y - 252) / 6) ? Brown : DarkGrey;
  });
  DrawLine(canvas, 0, 252, PictureWidth - 1, 252, Black);
  for (int x = 4; x < PictureWidth; x += 23) {
    const int length = 10 + static_cast<int>(Hash(x, 0, 12) % 22);
    Mask drip;
    AddPolygon(drip, {{x - 6, -1}, {x + 6, -1}, {x + 1, length}});
    Blob(canvas, drip, Dither(DarkGrey, LightGrey, 4), Black);
  }
  DrawTorch(canvas, 40, 110);
  DrawTorch(canvas, 170, 90);
  DrawTreasure(canvas, 560, 282);
  DrawBones(canvas, 260, 272);
  DrawBones(canvas, 400, 278);
  DrawDragon(canvas, 470, 52);
  DrawKnight(canvas, 96, 278);
  DrawPanel(canvas, PanelKind::Fight);
  return canvas;
}
