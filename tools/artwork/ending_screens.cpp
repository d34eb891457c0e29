// The last screens: fireworks over the guild's castle, and a road into the sunset.
#include "ending_screens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures.h"
#include "grounds.h"
#include "guild_castle.h"
#include "lettering.h"
#include "materials.h"
#include "noise.h"
#include "runes.h"
#include "skies.h"
#include "terrain.h"

namespace {

// A burst of sparks flying out from (x, y), round on the screen: white-hot near its heart,
// then yellow, and red at the tips, the outer sparks sagging as they begin to fall.
void DrawBurst(Canvas& canvas, int x, int y, int radius, uint32_t seed) {
  Sequence sequence(seed);
  const int rays = 18 + sequence.Below(8);
  for (int ray = 0; ray < rays; ++ray) {
    const double angle = (ray + sequence.Below(60) / 100.0) * 6.2831853 / rays;
    const int sparks = 5 + sequence.Below(3);
    const double reach = radius * (0.75 + sequence.Below(35) / 100.0);
    for (int k = 1; k <= sparks; ++k) {
      const double share = double(k) / sparks;
      const double d = reach * (0.15 + 0.85 * share);
      const int sx = x + static_cast<int>(std::lround(std::cos(angle) * d));
      const int sy = y + static_cast<int>(std::lround(std::sin(angle) * d / PixelAspect +
                                                      share * share * radius * 0.2));
      // Sparks wider than high, which the tall pixels make round; the hot inner ones bigger,
      // the cooling tips with a drop falling below them.
      if (share < 0.35) {
        FillRect(canvas, sx - 1, sy, sx + 1, sy + 1, Solid(White));
      } else if (share < 0.6) {
        FillRect(canvas, sx, sy, sx + 1, sy + 1, Solid(Yellow));
        canvas.Set(sx + 2, sy, White);
      } else if (share < 0.85) {
        FillRect(canvas, sx, sy, sx + 1, sy, Solid(LightRed));
        canvas.Set(sx, sy + 1, LightRed);
      } else {
        FillRect(canvas, sx, sy, sx + 1, sy, Solid(Red));
        FillRect(canvas, sx + 1, sy + 2, sx + 1, sy + 3, Solid(Red));
      }
    }
  }
  FillRound(canvas, x, y, 4, Solid(Yellow));
  FillRound(canvas, x, y, 2, Solid(White));
}

// A pine against the night: black tiers of needles, their upper left edges caught by the light
// of the fireworks.
void DrawNightPine(Canvas& canvas, int x, int y, int size) {
  Mask tree;
  const int tiers = 3;
  for (int tier = 0; tier < tiers; ++tier) {
    const int bottom = y - 3 - tier * size * 3;
    const int half = size * (tiers - tier + 1) + 1;
    AddPolygon(tree, {{x - half, bottom}, {x, bottom - size * 5}, {x + half + 1, bottom}});
  }
  AddRect(tree, x - 1, y - 4, x + 1, y);
  Paint(canvas, tree, Solid(Black));
  EdgeLight(canvas, tree, -1, -1, Blue);
  EdgeLight(canvas, tree, 0, -1, Blue);
}

// Flat stones with glowing runes, from the viewer's feet up to the gate, smaller into the
// distance.
void DrawRuneWay(Canvas& canvas, int fromX, int fromY, int toX, int toY) {
  constexpr int Stones = 9;
  for (int i = Stones - 1; i >= 0; --i) {
    const double t = double(i) / (Stones - 1);
    const int x = static_cast<int>(fromX + (toX - fromX) * t + std::sin(t * 4.2) * 40 * (1 - t));
    const int y = static_cast<int>(fromY + (toY - fromY) * std::pow(t, 0.7));
    const int radius = static_cast<int>(26 - t * 20);
    const int height = std::max(2, radius * 2 / 5);
    Mask stone;
    AddEllipse(stone, x, y, radius, height);
    Mask side = stone;
    for (int py = stone.Top; py <= stone.Bottom; ++py) {
      for (int px = stone.Left; px <= stone.Right; ++px) {
        if (stone.Has(px, py - 2)) side.Add(px, py);
      }
    }
    Paint(canvas, side, Solid(Black));
    Paint(canvas, stone, [=](int px, int py) -> uint8_t {
      return (px - x) * 0.5 + (py - y) * 2.0 < -radius * 0.45 ? LightGrey : DarkGrey;
    });
    Outline(canvas, side, Black);
    const int unit = radius >= 16 ? 2 : 1;
    const int rx = x - 2 * unit, ry = y - 3 * unit + (unit == 1 ? 0 : 0);
    const uint8_t glow = i % 3 == 1 ? Yellow : LightCyan;
    if (unit > 1) {
      for (int dx = -1; dx <= 1; dx += 2)
        DrawRune(canvas, i + 3, rx + dx, ry, unit, glow == Yellow ? Brown : Cyan);
    }
    DrawRune(canvas, i + 3, rx, ry, unit, glow);
  }
}

// A traveller seen from behind, with staff and pack, walking off into the evening.
void DrawWanderer(Canvas& canvas, int x, int y) {
  Mask figure;
  AddEllipse(figure, x, y - 30, 4, 4);
  AddPolygon(figure, {{x - 6, y - 26}, {x + 6, y - 26}, {x + 5, y - 10}, {x - 5, y - 10}});
  AddRect(figure, x - 4, y - 10, x - 2, y);
  AddRect(figure, x + 2, y - 10, x + 4, y - 2);
  AddEllipse(figure, x - 5, y - 20, 4, 5);
  Blob(canvas, figure, Solid(Black), Black);
  DrawLine(canvas, x + 8, y - 34, x + 9, y, Brown);
  DrawLine(canvas, x + 6, y - 24, x + 8, y - 22, Black);
}

// Grass in the last light from the horizon down to the bottom of the screen, sinking into the
// dark towards the viewer, with tufts in front.
void DrawEveningMeadow(Canvas& canvas, int horizon) {
  FillRect(canvas, 0, horizon, PictureWidth - 1, PictureHeight - 1, [=](int x, int y) -> uint8_t {
    const double near = double(y - horizon) / (PictureHeight - horizon);
    return StepRamp(x, y, 0.8 - near * 0.5 + (SmoothNoise(x, y, 40, 175) - 0.5) * 0.24,
                    {Black, Green}, 0.12);
  });
  Mask front;
  AddRect(front, 0, horizon + (PictureHeight - horizon) / 3, PictureWidth - 1, PictureHeight - 1);
  DrawTufts(canvas, front, 200, LightGreen, 176);
}

}  // namespace

Canvas DrawVictoryScreen() {
  Canvas canvas;
  DrawSky(canvas, 0, 262, SkyKind::Festive);
  DrawStars(canvas, 0, 150, 50, 161);
  // Bursts over the whole sky, the biggest just behind the castle so its towers stand dark
  // against the light.
  constexpr std::array<std::array<int, 3>, 7> Bursts = {{{530, 146, 58},
                                                         {86, 70, 34},
                                                         {566, 64, 40},
                                                         {250, 170, 44},
                                                         {132, 196, 26},
                                                         {600, 196, 28},
                                                         {350, 136, 24}}};
  for (size_t i = 0; i < Bursts.size(); ++i) {
    DrawBurst(canvas, Bursts[i][0], Bursts[i][1], Bursts[i][2], static_cast<uint32_t>(160 + i));
  }
  DrawRidge(canvas, 262, 24, 200, Dither(Blue, Black, 8), Blue, 163);
  DrawEveningMeadow(canvas, 262);
  // The rise the castle stands on.
  Mask rise;
  for (int x = 280; x < PictureWidth; ++x) {
    const double u = (x - 470) / 200.0;
    const int top = 258 + static_cast<int>(u * u * 40);
    for (int y = top; y < 290; ++y) rise.Add(x, y);
  }
  Paint(canvas, rise, [](int x, int y) -> uint8_t {
    return StepRamp(x, y, 0.55 + (SmoothNoise(x, y, 24, 164) - 0.5) * 0.3, {Black, Green}, 0.3);
  });
  EdgeLight(canvas, rise, 0, -1, LightGreen);
  // Dark pines at the edges frame the night.
  for (const auto& [px, py, size] :
       {std::array{14, 306, 5}, {44, 290, 4}, {72, 298, 3}, {620, 304, 5}, {594, 286, 3}}) {
    DrawNightPine(canvas, px, py, size);
  }
  DrawGuildCastle(canvas, 430, 264);
  DrawRuneWay(canvas, 300, 338, 430, 270);
  DrawHeroFromBehind(canvas, 150, 336, 0.95);
  DrawTitle(canvas, 320, 20, "Sieg!", 5);
  DrawCentredText(canvas, 320, 90, "Die Runenformel ist vollständig.", White, Black);
  DrawCentredText(canvas, 320, 104, "Der Held geht in die Sagen des Landes ein!", Yellow, Black);
  return canvas;
}

Canvas DrawFarewellScreen() {
  Canvas canvas;
  DrawSky(canvas, 0, 222, SkyKind::Dusk);
  DrawCloud(canvas, 150, 140, 120, LightRed, Magenta);
  DrawCloud(canvas, 500, 120, 150, LightRed, Magenta);
  DrawSun(canvas, 320, 206, 26);
  DrawRidge(canvas, 222, 34, 180, Dither(Magenta, Black, 8), Red, 171);
  DrawEveningMeadow(canvas, 222);
  // The road runs towards the setting sun, lit where it meets the light.
  Mask road;
  AddPolygon(road, {{306, 223}, {334, 223}, {470, 349}, {170, 349}});
  Paint(canvas, road, [](int x, int y) -> uint8_t {
    const double near = (y - 222) / 128.0;
    return StepRamp(x, y, 0.75 - near * 0.45 + (SmoothNoise(x, y, 8, 174) - 0.5) * 0.2,
                    {Black, Brown, LightRed}, 0.15);
  });
  Outline(canvas, road, Black);
  DrawWanderer(canvas, 326, 268);
  // Trees along the road in the dusk, smaller the farther off they stand.
  for (int i = 0; i < 14; ++i) {
    const uint32_t h = Hash(i, 0, 172);
    const int y = 236 + static_cast<int>(h % 100);
    const int spread = 40 + (y - 222) * 150 / 128;
    const int x = i % 2 ? 320 + spread + static_cast<int>((h >> 8) % 120)
                        : 320 - spread - static_cast<int>((h >> 8) % 120);
    DrawTree(canvas, x, y, std::min(3, (y - 222) / 30), h, true);
  }
  DrawTitle(canvas, 320, 30, "Auf Wiedersehen!", 4);
  DrawCentredText(canvas, 320, 90, "Bis zum nächsten Abenteuer auf dem Runenpfad.", White, Black);
  return canvas;
}
