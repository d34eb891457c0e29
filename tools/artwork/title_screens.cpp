// The first two screens: the title under the night sky, and the table behind the start questions.
#include "title_screens.h"

#include <cmath>

#include "legend.h"
#include "lettering.h"
#include "materials.h"
#include "noise.h"
#include "panel.h"
#include "runes.h"
#include "skies.h"
#include "terrain.h"

namespace {

// The point (x, y) is the middle of the castle's foot; the walls, towers and roofs rise from
// there, up to 76 pixels above y. They are gathered in one mask first, so that outline and edge
// light follow the whole silhouette and not the seams between its parts.
void DrawCastle(Canvas& canvas, int x, int y) {
  Mask castle;
  AddRect(castle, x - 30, y - 26, x + 30, y);
  AddRect(castle, x - 40, y - 44, x - 28, y);
  AddRect(castle, x + 28, y - 50, x + 40, y);
  AddRect(castle, x - 8, y - 60, x + 8, y - 20);
  // Battlements stand on the wall's top edge at y - 26, ten of them from x - 30 to x + 24, six
  // pixels apart.
  for (int m = x - 30; m <= x + 26; m += 6) AddRect(castle, m, y - 30, m + 2, y - 26);
  AddPolygon(castle, {{x - 42, y - 44}, {x - 34, y - 56}, {x - 26, y - 44}});
  AddPolygon(castle, {{x + 26, y - 50}, {x + 34, y - 64}, {x + 42, y - 50}});
  AddPolygon(castle, {{x - 10, y - 60}, {x, y - 76}, {x + 10, y - 60}});
  Blob(canvas, castle, Solid(Black), Black);
  EdgeLight(canvas, castle, -1, 0, Blue);
  // Lit windows.
  for (const Point& w : {Point{x - 35, y - 36}, Point{x + 33, y - 40}, Point{x - 2, y - 48},
                         Point{x + 2, y - 34}, Point{x - 18, y - 14}, Point{x + 14, y - 14}}) {
    FillRect(canvas, w.X, w.Y, w.X + 2, w.Y + 3, Solid(Yellow));
  }
}

}  // namespace

// Painted from far to near, since later layers overwrite earlier ones: sky, ridge and castle, then
// the nearer ridge, the grass and the path, with the lettering last.
Canvas DrawTitleScreen() {
  Canvas canvas;
  DrawSky(canvas, 0, 230, SkyKind::Night);
  DrawStars(canvas, 0, 200, 260, 141);
  DrawMoon(canvas, 594, 50, 20);
  DrawRidge(canvas, 210, 70, 160, Dither(Blue, Black, 8), LightBlue, 142);
  DrawCastle(canvas, 500, 190);
  DrawRidge(canvas, 240, 50, 110, Solid(Black), Blue, 143);
  // Moonlit grass, darker into the distance, with tufts in front.
  FillRect(canvas, 0, 240, PictureWidth - 1, PictureHeight - 1, [](int x, int y) -> uint8_t {
    // Zero at the top row of the grass and growing by 1 over 110 rows. At y = 295 it is 0.5, which
    // gives a brightness of 0.37 before the noise shifts it a little.
    const double near = (y - 240) / 110.0;
    return StepRamp(x, y, 0.12 + near * 0.5 + (SmoothNoise(x, y, 40, 144) - 0.5) * 0.1,
                    {Black, Green, Green, LightGreen}, 0.2);
  });
  // Tufts start 40 rows below the far edge of the grass, and go in before the stones so that the
  // path lies over them.
  Mask front;
  AddRect(front, 0, 280, PictureWidth - 1, PictureHeight - 1);
  DrawTufts(canvas, front, 160, LightGreen, 145);
  // The path of runes winds from the viewer up to the castle.
  for (int i = 0; i < 16; ++i) {
    const double t = i / 15.0;
    // The first stone lies at (90, 334), the last at (454, 194), just left of the castle's foot.
    const int x = static_cast<int>(90 + t * 400 + 50 * std::sin(t * 5.5));
    const int y = static_cast<int>(334 - t * 140);
    // Five stones each of size 4, 3 and 2, then a single one of size 1 at the far end, where t
    // reaches 1.
    const int size = 4 - static_cast<int>(t * 3);
    Mask stone;
    AddEllipse(stone, x, y, 7 + size * 3, 3 + size);
    Blob(canvas, stone, Solid(DarkGrey), Black);
    EdgeLight(canvas, stone, 0, -1, LightGrey);
    // The rune is one step smaller than its stone, but stays at 1 for the last stone, where size -
    // 1 would be 0.
    DrawRune(canvas, i, x - size * 2, y - size * 3 + 1, size > 1 ? size - 1 : 1,
             i % 3 ? LightCyan : Yellow);
  }
  DrawTitle(canvas, 320, 18, "Runenpfad", 5);
  DrawCentredText(canvas, 320, 112, "Ein Abenteuer für bis zu vier Helden", LightGrey, Black);
  DrawCentredText(canvas, 500, 326, "Taste drücken oder klicken", White, Black);
  return canvas;
}

Canvas DrawStartScreen() {
  Canvas canvas;
  // The table.
  FillRect(canvas, 0, 0, PictureWidth - 1, MessageStripTop - 1, [](int x, int y) -> uint8_t {
    if (y % 38 == 0) return Black;
    // Long streaks of grain along each board, a checker where they thin out.
    const double grain = SmoothNoise(x / 12, y * 2, 3, 151);
    if (grain > 0.74) return DarkGrey;
    return grain > 0.68 && !Checker(x, y) ? DarkGrey : Brown;
  });
  // A parchment with the word of the quest.
  Mask sheet;
  AddPolygon(sheet, {{118, 38}, {520, 30}, {528, 272}, {112, 280}});
  Mask shadow = sheet;
  // Shaded before the paper is painted, so the paper covers whatever part of the shade falls
  // beneath it.
  Shade(canvas, shadow, 8);
  // Old paper with a browned rim.
  const Mask inner = Inner(sheet, 4);
  Paint(canvas, sheet, [&](int x, int y) -> uint8_t {
    if (!inner.Has(x, y)) return !Checker(x, y) ? Brown : Yellow;
    return Yellow;
  });
  Outline(canvas, sheet, Black);
  DrawTitle(canvas, 320, 44, "Runenpfad", 3);
  const char* lines[] = {"Willkommen, Abenteurer!",
                         "",
                         "Sucht in den fünf wilden Orten",
                         "die fünfzehn Inschriften.",
                         "",
                         "Wer als Erster alle Teile der",
                         "Runenformel in die Gilde bringt,",
                         "gewinnt das Spiel."};
  int y = 96;
  for (const char* line : lines) {
    // Half the text's width to the left of 320 centres each line. The eight rows run from y = 96
    // to 180, above the legend at 204.
    DrawText(canvas, 320 - TextWidth(line) / 2, y, line, Black);
    y += 12;
  }
  DrawLegend(canvas, 150, 204, Black);
  // The four tokens and a die beside the sheet.
  const uint8_t tokens[] = {LightCyan, LightRed, LightMagenta, Yellow};
  for (int i = 0; i < 4; ++i) {
    // Two columns and two rows: token 3 lands at (586, 120).
    const int tx = 560 + (i % 2) * 26, ty = 90 + (i / 2) * 30;
    Mask token;
    AddRect(token, tx, ty, tx + 14, ty + 16);
    Shade(canvas, token, 8);
    Mask face;
    // The face is as large as the shaded square but sits two pixels up and left, so shade shows
    // along its right and lower sides.
    AddRect(face, tx - 2, ty - 2, tx + 12, ty + 14);
    Paint(canvas, face, Solid(tokens[i]));
    Outline(canvas, face, White);
    Outline(
        canvas,
        [&] {
          // A grown copy puts the black line one pixel outside the white one and leaves the face
          // itself unchanged.
          Mask m = face;
          Grow(m, 1);
          return m;
        }(),
        Black);
  }
  Mask die;
  AddRect(die, 558, 190, 586, 218);
  Blob(canvas, die, Solid(White), Black);
  EdgeLight(canvas, die, 1, 1, LightGrey);
  // The middle pip is the centre of the die, the others lie eight pixels away from it in both
  // directions.
  for (const Point& pip : {Point{564, 196}, Point{572, 204}, Point{580, 212}}) {
    FillRect(canvas, pip.X - 1, pip.Y - 1, pip.X + 1, pip.Y + 1, Solid(Black));
  }
  // A candle in its holder.
  Mask holder;
  AddEllipse(holder, 60, 262, 22, 6);
  Blob(canvas, holder, Solid(Brown), Black);
  EdgeLight(canvas, holder, 0, -1, Yellow);
  Wall(canvas, 52, 190, 66, 260, [](int x, int) -> uint8_t { return x > 62 ? LightGrey : White; });
  // Its light on the table.
  Mask glow;
  AddEllipse(glow, 59, 182, 48, 35);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      const double dx = (px - 59) / 48.0, dy = (py - 182) / 35.0;
      // Falls from 1 at the flame to 0 at the ellipse's rim. The limit of 0.45 below lights only
      // the inner part: 24 pixels to the side gives 0.5 and is lit, 27 gives about 0.44 and is
      // not.
      const double light = 1 - std::sqrt(dx * dx + dy * dy);
      // Only bare brown wood is tinted, in a checker, so grain, seams and the candle keep their
      // colours. This needs the table and candle to be drawn already.
      if (glow.Has(px, py) && canvas.At(px, py) == Brown && light > 0.45 && !Checker(px, py)) {
        canvas.Set(px, py, Yellow);
      }
    }
  }
  Mask flame;
  AddEllipse(flame, 59, 178, 4, 8);
  Paint(canvas, flame, [](int, int py) -> uint8_t { return py > 180 ? White : Yellow; });
  // The wick joins the flame's lowest row to the candle's top at y = 190, and is drawn after the
  // flame to stay visible.
  DrawLine(canvas, 59, 186, 59, 190, Black);
  FillRect(canvas, 0, MessageStripTop, PictureWidth - 1, PictureHeight - 1, Solid(Black));
  return canvas;
}
