// Titles in the game's own display letters, cut like gold letters in a plaque; not the system
// font made large.
#include "lettering.h"

#include <algorithm>
#include <string_view>

namespace {

// Fourteen rows: capitals and ascenders from row 0, the small letters from row 4, the line at
// row 10, descenders down to row 13. '#' is a set pixel.
struct Letter {
  char Character;
  // Rows left out at the end stay empty, so a letter without a descender lists only eleven.
  std::string_view Rows[14];
};

// A character missing here is drawn as a blank, so a title with new letters needs them added
// first.
constexpr Letter Letters[] = {
    {'A',
     {"..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "##...##", "##...##",
      "##...##", "##...##", "##...##"}},
    {'K',
     {"##...##", "##..##.", "##.##..", "####...", "###....", "###....", "####...", "##.##..",
      "##..##.", "##...##", "##...##"}},
    {'L',
     {"##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....",
      "##.....", "##.....", "#######"}},
    {'R',
     {"######.", "##...##", "##...##", "##...##", "##..##.", "#####..", "##.##..", "##..##.",
      "##..##.", "##...##", "##...##"}},
    {'S',
     {".#####.", "##...##", "##.....", "##.....", ".##....", "..###..", "....##.", ".....##",
      ".....##", "##...##", ".#####."}},
    {'W',
     {"##.....##", "##.....##", "##.....##", "##.....##", "##..#..##", "##.###.##", "##.###.##",
      "##.#.#.##", "####.####", "###...###", "##.....##"}},
    {'!', {"##", "##", "##", "##", "##", "##", "##", "##", "", "##", "##"}},
    {'a',
     {"", "", "", "", ".#####.", ".....##", ".######", "##...##", "##...##", "##..###", ".###.##"}},
    {'d',
     {".....##", ".....##", ".....##", ".....##", ".######", "##...##", "##...##", "##...##",
      "##...##", "##...##", ".######"}},
    {'e',
     {"", "", "", "", ".#####.", "##...##", "##...##", "#######", "##.....", "##...##", ".#####."}},
    {'f',
     {"..####", ".##..#", ".##...", ".##...", "######", ".##...", ".##...", ".##...", ".##...",
      ".##...", ".##..."}},
    {'g',
     {"", "", "", "", ".######", "##...##", "##...##", "##...##", "##...##", ".######", ".....##",
      ".....##", "##...##", ".#####."}},
    {'h',
     {"##.....", "##.....", "##.....", "##.....", "##.###.", "###..##", "##...##", "##...##",
      "##...##", "##...##", "##...##"}},
    {'i', {"", "", "##", "", "##", "##", "##", "##", "##", "##", "##"}},
    {'n',
     {"", "", "", "", "##.###.", "###..##", "##...##", "##...##", "##...##", "##...##", "##...##"}},
    {'p',
     {"", "", "", "", "######.", "##...##", "##...##", "##...##", "##...##", "######.", "##.....",
      "##.....", "##.....", "##....."}},
    {'r', {"", "", "", "", "##.###", "###..#", "##....", "##....", "##....", "##....", "##...."}},
    {'s', {"", "", "", "", ".#####", "##....", "##....", ".####.", "....##", "....##", "#####."}},
    {'t',
     {"", ".##...", ".##...", ".##...", "######", ".##...", ".##...", ".##...", ".##...", ".##..#",
      "..###."}},
    {'u',
     {"", "", "", "", "##...##", "##...##", "##...##", "##...##", "##...##", "##..###", ".###.##"}},
};

// Counted in letter pixels, before the title's scale is applied.
constexpr int Rows = 14, Gap = 2, SpaceWidth = 4;

// Returns null for a space and for any other character without an entry; callers must check.
const Letter* LetterOf(char c) {
  for (const Letter& letter : Letters) {
    if (letter.Character == c) return &letter;
  }
  return nullptr;
}

int LetterWidth(char c) {
  const Letter* letter = LetterOf(c);
  if (letter == nullptr) return SpaceWidth;
  int width = 0;
  // The longest row counts, since rows can be empty: the first row of 'i' is, though the letter is
  // two wide.
  for (std::string_view row : letter->Rows) width = std::max(width, static_cast<int>(row.size()));
  return width;
}

int TitleWidth(std::string_view text) {
  // Starting below zero cancels the gap after the last letter. "Kr" gives -2 + (7 + 2) + (6 + 2) =
  // 15.
  int width = -Gap;
  for (char c : text) width += LetterWidth(c) + Gap;
  return width;
}

}  // namespace

// Collects the whole title in one mask first, then paints shadow, rim and gold from it in that
// order, each layer covering part of the one before.
void DrawTitle(Canvas& canvas, int centreX, int top, std::string_view text, int scale) {
  Mask letters;
  int x = centreX - TitleWidth(text) * scale / 2;
  for (char c : text) {
    if (const Letter* letter = LetterOf(c)) {
      for (int row = 0; row < Rows; ++row) {
        const std::string_view pixels = letter->Rows[row];
        for (int column = 0; column < static_cast<int>(pixels.size()); ++column) {
          if (pixels[column] != '#') continue;
          // Each letter pixel becomes a square of `scale` by `scale`; the corners are inclusive,
          // hence the -1.
          AddRect(letters, x + column * scale, top + row * scale, x + (column + 1) * scale - 1,
                  top + (row + 1) * scale - 1);
        }
      }
    }
    // Blanks advance too, by the same sum that TitleWidth uses; if the two differed, the title
    // would sit off centre.
    x += (LetterWidth(c) + Gap) * scale;
  }
  // A deep shadow, a dark red rim, then the gold: light above, warm below, a glint on the
  // upper and left edges of each stroke and a dark bevel on the lower and right ones.
  Mask shadow;
  for (int py = letters.Top; py <= letters.Bottom; ++py) {
    for (int px = letters.Left; px <= letters.Right; ++px) {
      // At scale 4 the shadow falls 3 pixels to the right and down.
      if (letters.Has(px, py)) shadow.Add(px + scale / 2 + 1, py + scale / 2 + 1);
    }
  }
  Grow(shadow, 1);
  Paint(canvas, shadow, Solid(Black));
  // The rim grows on a copy, because the gold and the bevel below still need the exact letter
  // shapes.
  Mask rim = letters;
  Grow(rim, scale > 3 ? 2 : 1);
  Paint(canvas, rim, Solid(Red));
  Outline(canvas, rim, Black);
  const int height = Rows * scale;
  Paint(canvas, letters, [=](int px, int py) -> uint8_t {
    // The ramp runs over the full fourteen rows of the title, so all letters change colour at the
    // same heights. At scale 4 the last line of a capital is 43 of 56, and 43 / 56 * 1.2 gives
    // 0.92; only descenders go further.
    const double t = double(py - top) / height;
    return StepRamp(px, py, t * 1.2, {White, Yellow, Yellow, Brown}, 0.3);
  });
  const int bevel = scale > 3 ? 2 : 1;
  // The first pass colours the pixels right at an edge, the second those whose neighbour two
  // pixels away lies outside.
  for (int step = 0; step < bevel; ++step) {
    for (int py = letters.Top; py <= letters.Bottom; ++py) {
      for (int px = letters.Left; px <= letters.Right; ++px) {
        if (!letters.Has(px, py)) continue;
        // Edges are looked up in the mask, not on the canvas, so pixels already recoloured don't
        // disturb the test. Right and lower edges come first: the upper right corner of a stroke
        // turns brown, not white.
        if (!letters.Has(px + 1 + step, py) || !letters.Has(px, py + 1 + step)) {
          // The second pass is dithered and otherwise keeps the colour already there, so the bevel
          // fades into the gold.
          canvas.Set(px, py, step == 0 ? Brown : (DitherOn(px, py, 8) ? Brown : canvas.At(px, py)));
        } else if (!letters.Has(px - 1 - step, py) || !letters.Has(px, py - 1 - step)) {
          canvas.Set(px, py, step == 0 ? White : (DitherOn(px, py, 8) ? White : canvas.At(px, py)));
        }
      }
    }
  }
}
