// The last screens: fireworks over the guild, and a road into the sunset.
#include "ending_screens.h"

#include <algorithm>
#include <cmath>

#include "figures.h"
#include "grounds.h"
#include "lettering.h"
#include "materials.h"
#include "noise.h"
#include "skies.h"
#include "terrain.h"

namespace {

void DrawFirework(Canvas& canvas, int x, int y, int radius, uint8_t colour) {
  for (int ray = 0; ray < 12; ++ray) {
    const double a = ray * 3.14159265 / 6 + radius * 0.1;
    const int ex = x + static_cast<int>(std::lround(std::cos(a) * radius));
    const int ey = y + static_cast<int>(std::lround(std::sin(a) * radius));
    const int sx = x + static_cast<int>(std::lround(std::cos(a) * radius / 3));
    const int sy = y + static_cast<int>(std::lround(std::sin(a) * radius / 3));
    DrawThickLine(canvas, sx, sy, ex, ey, 2, colour);
    FillEllipse(canvas, ex, ey, 1, 1, Solid(White));
  }
  FillEllipse(canvas, x, y, 2, 2, Solid(White));
}

void DrawGuildHall(Canvas& canvas, int x, int y) {
  for (int side : {-1, 1}) {
    const int tx = x + side * 70;
    Wall(canvas, tx - 16, y - 100, tx + 16, y, StoneWall());
    for (int m = tx - 16; m <= tx + 14; m += 6)
      Wall(canvas, m, y - 108, m + 3, y - 101, StoneWall());
    DrawLine(canvas, tx, y - 108, tx, y - 134, Black);
    Mask flag;
    AddPolygon(flag, {{tx + 1, y - 134}, {tx + 22, y - 128}, {tx + 1, y - 120}});
    Blob(canvas, flag, Solid(side < 0 ? LightRed : Yellow), Black);
    Wall(canvas, tx - 4, y - 80, tx + 4, y - 66, Solid(Yellow));
  }
  Wall(canvas, x - 54, y - 70, x + 54, y, StoneWall());
  Mask roof;
  AddPolygon(roof, {{x - 60, y - 69}, {x, y - 112}, {x + 60, y - 69}});
  Blob(canvas, roof, Tiles(LightRed, Red), Black);
  Mask door;
  AddRect(door, x - 14, y - 40, x + 14, y);
  AddEllipse(door, x, y - 40, 14, 12);
  Blob(canvas, door, Planks(Brown, Black), Black);
  for (int wx : {-40, 28}) Wall(canvas, x + wx, y - 56, x + wx + 10, y - 40, Solid(Yellow));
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

// Grass in the last light from the horizon down to the bottom of the screen, darker near the
// horizon, with tufts in front.
void DrawEveningMeadow(Canvas& canvas, int horizon) {
  FillRect(canvas, 0, horizon, PictureWidth - 1, PictureHeight - 1, [=](int x, int y) -> uint8_t {
    const double near = double(y - horizon) / (PictureHeight - horizon);
    return Ramp(x, y, 0.12 + near * 0.3 + (SmoothNoise(x, y, 30, 175) - 0.5) * 0.16,
                {Black, Green, LightGreen});
  });
  Mask front;
  AddRect(front, 0, horizon + (PictureHeight - horizon) / 3, PictureWidth - 1, PictureHeight - 1);
  DrawTufts(canvas, front, 260, Green, 176);
}

}  // namespace

Canvas DrawVictoryScreen() {
  Canvas canvas;
  DrawSky(canvas, 0, 300, SkyKind::Night);
  DrawStars(canvas, 0, 240, 160, 161);
  const uint8_t colours[] = {LightRed, Yellow, LightGreen, LightCyan, LightMagenta};
  for (int i = 0; i < 9; ++i) {
    DrawFirework(canvas, 40 + i * 70 + static_cast<int>(Hash(i, 0, 162) % 30),
                 130 + static_cast<int>(Hash(i, 1, 162) % 90),
                 14 + static_cast<int>(Hash(i, 2, 162) % 14), colours[i % 5]);
  }
  DrawRidge(canvas, 300, 20, 200, Dither(Green, Black, 8), Green, 163);
  DrawEveningMeadow(canvas, 300);
  DrawGuildHall(canvas, 430, 300);
  DrawHero(canvas, 170, 322, 1.0);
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
  DrawRidge(canvas, 222, 34, 180, Dither(Magenta, Black, 6), Red, 171);
  DrawEveningMeadow(canvas, 222);
  // The road runs towards the setting sun, lit where it meets the light.
  Mask road;
  AddPolygon(road, {{306, 223}, {334, 223}, {470, 349}, {170, 349}});
  Paint(canvas, road, [](int x, int y) -> uint8_t {
    const double near = (y - 222) / 128.0;
    return Ramp(x, y, 0.7 - near * 0.5 + (SmoothNoise(x, y, 8, 174) - 0.5) * 0.15,
                {Black, Brown, LightRed});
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
