// The game's name in letters of its own, cut like gold letters in a plaque.
#include "logo.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Fourteen rows: ascenders from row 0, the small letters from row 4, the line at row 10,
// descenders down to row 13. '#' is a set pixel.
struct Letter {
  // A row may be shorter than the letter or empty, and the pixels it leaves out stay unset, so
  // blank rows need no dots. The row index is the height in the design, which keeps all letters on
  // one line.
  std::array<std::string_view, 14> Rows;
};

constexpr Letter R = {{"######.", "##...##", "##...##", "##...##", "##..##.", "#####..", "##.##..",
                       "##..##.", "##..##.", "##...##", "##...##", "", "", ""}};
constexpr Letter U = {{"", "", "", "", "##...##", "##...##", "##...##", "##...##", "##...##",
                       "##..###", ".###.##", "", "", ""}};
constexpr Letter N = {{"", "", "", "", "##.###.", "###..##", "##...##", "##...##", "##...##",
                       "##...##", "##...##", "", "", ""}};
constexpr Letter E = {{"", "", "", "", ".#####.", "##...##", "##...##", "#######", "##.....",
                       "##...##", ".#####.", "", "", ""}};
constexpr Letter P = {{"", "", "", "", "######.", "##...##", "##...##", "##...##", "##...##",
                       "######.", "##.....", "##.....", "##.....", "##....."}};
// Six columns wide where the other letters have seven, so widths are measured and not assumed.
constexpr Letter F = {{"..####", ".##..#", ".##...", ".##...", "######", ".##...", ".##...",
                       ".##...", ".##...", ".##...", ".##...", "", "", ""}};
constexpr Letter A = {{"", "", "", "", ".#####.", ".....##", ".######", "##...##", "##...##",
                       "##..###", ".###.##", "", "", ""}};
constexpr Letter D = {{".....##", ".....##", ".....##", ".....##", ".######", "##...##", "##...##",
                       "##...##", "##...##", "##...##", ".######", "", "", ""}};

// Reading order from left to right; the entries are pointers, so both uses of N share one design.
constexpr std::array<const Letter*, 9> Name = {&R, &U, &N, &E, &N, &P, &F, &A, &D};
constexpr int Rows = 14, Gap = 2;

int LetterWidth(const Letter& letter) {
  int width = 0;
  for (std::string_view row : letter.Rows) width = std::max(width, static_cast<int>(row.size()));
  return width;
}

int NameWidth() {
  // Every letter adds a gap behind it, and starting at -Gap takes back the one after the last.
  // Eight letters of 7 and one of 6 give -2 + 8 * 9 + 8 = 78.
  int width = -Gap;
  for (const Letter* letter : Name) width += LetterWidth(*letter) + Gap;
  return width;
}

}  // namespace

void DrawLogo(Canvas& canvas, int centreX, int top, int scale) {
  Mask letters;
  // Scaled before halving, so an odd width loses at most half a screen pixel: at scale 4 the name
  // is 312 wide and starts 156 left of centreX.
  int x = centreX - NameWidth() * scale / 2;
  for (const Letter* letter : Name) {
    for (int row = 0; row < Rows; ++row) {
      const std::string_view pixels = letter->Rows[row];
      for (int column = 0; column < static_cast<int>(pixels.size()); ++column) {
        if (pixels[column] != '#') continue;
        // Both corners belong to the rectangle, hence the - 1: at scale 3, column 0 covers x to x
        // + 2 and column 1 starts at x + 3, with no overlap.
        AddRect(letters, x + column * scale, top + row * scale, x + (column + 1) * scale - 1,
                top + (row + 1) * scale - 1);
      }
    }
    x += (LetterWidth(*letter) + Gap) * scale;
  }
  // A deep shadow, a dark red rim, then the gold: light above, warm below, a glint on the
  // upper and left edges of each stroke and a dark bevel on the lower and right ones.
  Mask shadow;
  // The shadow is a shifted copy, 3 pixels right and down at scale 4, and is painted first so that
  // rim and gold cover it.
  for (int py = letters.Top; py <= letters.Bottom; ++py) {
    for (int px = letters.Left; px <= letters.Right; ++px) {
      if (letters.Has(px, py)) shadow.Add(px + scale / 2 + 1, py + scale / 2 + 1);
    }
  }
  Grow(shadow, 1);
  Paint(canvas, shadow, Solid(Black));
  // Growing a copy leaves `letters` at its true shape, which the gold and the bevel below still
  // need.
  Mask rim = letters;
  Grow(rim, scale > 3 ? 2 : 1);
  Paint(canvas, rim, Solid(Red));
  Outline(canvas, rim, Black);
  const int height = Rows * scale;
  Paint(canvas, letters, [=](int px, int py) -> uint8_t {
    // t runs from 0 at the top to just under 1 at the last row. Times 1.2, the ramp position
    // passes 1 only after design row 11, inside the descender of P.
    const double t = double(py - top) / height;
    return Ramp(px, py, t * 1.2, {White, Yellow, Yellow, Brown});
  });
  const int bevel = scale > 3 ? 2 : 1;
  // The first step colours the outermost pixels solidly; the second, at larger scales, reaches one
  // pixel further in and is dithered into the gold.
  for (int step = 0; step < bevel; ++step) {
    for (int py = letters.Top; py <= letters.Bottom; ++py) {
      for (int px = letters.Left; px <= letters.Right; ++px) {
        if (!letters.Has(px, py)) continue;
        // Edges are looked up in the mask, not the canvas, so pixels already coloured don't
        // disturb the test. Lower and right come first, so a pixel on both kinds of edge turns
        // brown.
        if (!letters.Has(px + 1 + step, py) || !letters.Has(px, py + 1 + step)) {
          canvas.Set(px, py, step == 0 ? Brown : (DitherOn(px, py, 8) ? Brown : canvas.At(px, py)));
        } else if (!letters.Has(px - 1 - step, py) || !letters.Has(px, py - 1 - step)) {
          canvas.Set(px, py, step == 0 ? White : (DitherOn(px, py, 8) ? White : canvas.At(px, py)));
        }
      }
    }
  }
}
