// The last screens: fireworks over the guild, and a road into the sunset.
#include "ending_screens.h"

#include <cmath>

#include "figures.h"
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

}  // namespace

Canvas DrawVictoryScreen() {
  Canvas canvas;
  DrawSky(canvas, 0, 250, SkyKind::Night);
  DrawStars(canvas, 0, 240, 160, 161);
  const uint8_t colours[] = {LightRed, Yellow, LightGreen, LightCyan, LightMagenta};
  for (int i = 0; i < 9; ++i) {
    DrawFirework(canvas, 40 + i * 70 + static_cast<int>(Hash(i, 0, 162) % 30),
                 130 + static_cast<int>(Hash(i, 1, 162) % 90),
                 14 + static_cast<int>(Hash(i, 2, 162) % 14), colours[i % 5]);
  }
  FillRect(canvas, 0, 300, PictureWidth - 1, PictureHeight - 1, Dither(Green, Black, 6));
  DrawRidge(canvas, 300, 20, 200, Dither(Green, Black, 8), Green, 163);
  DrawGuildHall(canvas, 430, 300);
  DrawKnight(canvas, 170, 322);
  DrawTitle(canvas, 320, 22, "Sieg!", 7, Yellow, Brown, Red);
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
  FillRect(canvas, 0, 222, PictureWidth - 1, PictureHeight - 1, Dither(Black, Green, 3));
  // The road runs towards the setting sun.
  Mask road;
  AddPolygon(road, {{306, 223}, {334, 223}, {470, 349}, {170, 349}});
  Paint(canvas, road, Dither(Brown, Black, 6));
  Outline(canvas, road, Black);
  DrawWanderer(canvas, 326, 268);
  for (int x = 16; x < 170; x += 38) {
    DrawTree(canvas, x, 280 + static_cast<int>(Hash(x, 0, 172) % 50), 3, 172);
  }
  for (int x = 490; x < 640; x += 40) {
    DrawTree(canvas, x, 280 + static_cast<int>(Hash(x, 1, 172) % 50), 3, 173);
  }
  DrawTitle(canvas, 320, 40, "Auf Wiedersehen!", 4, Yellow, LightRed, Red);
  DrawCentredText(canvas, 320, 90, "Bis zum nächsten Abenteuer auf dem Runenpfad.", White, Black);
  return canvas;
}
