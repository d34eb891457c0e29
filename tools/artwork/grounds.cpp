// The landscape's grounds and waters, and the small details strewn over them.
#include "grounds.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "noise.h"
#include "placement.h"

Mask Inner(const Mask& area, int depth) {
  Mask outside;
  for (int y = area.Top - depth - 1; y <= area.Bottom + depth + 1; ++y) {
    for (int x = area.Left - depth - 1; x <= area.Right + depth + 1; ++x) {
      if (!area.Has(x, y)) outside.Add(x, y);
    }
  }
  Grow(outside, depth);
  Mask inner;
  for (int y = area.Top; y <= area.Bottom; ++y) {
    for (int x = area.Left; x <= area.Right; ++x) {
      if (area.Has(x, y) && !outside.Has(x, y)) inner.Add(x, y);
    }
  }
  return inner;
}

Mask WithoutSpecks(const Mask& mask, int least) {
  Mask kept, seen;
  std::vector<Point> piece, frontier;
  for (int y = mask.Top; y <= mask.Bottom; ++y) {
    for (int x = mask.Left; x <= mask.Right; ++x) {
      if (!mask.Has(x, y) || seen.Has(x, y)) continue;
      piece.clear();
      frontier = {{x, y}};
      seen.Add(x, y);
      while (!frontier.empty()) {
        const Point p = frontier.back();
        frontier.pop_back();
        piece.push_back(p);
        for (const Point& d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
          const int nx = p.X + d.X, ny = p.Y + d.Y;
          if (mask.Has(nx, ny) && !seen.Has(nx, ny)) {
            seen.Add(nx, ny);
            frontier.push_back({nx, ny});
          }
        }
      }
      if (static_cast<int>(piece.size()) < least) continue;
      for (const Point& p : piece) kept.Add(p.X, p.Y);
    }
  }
  return kept;
}

namespace {

// Grounds are flat tones with broad patches of a neighbouring tone, joined by narrow checker
// strips with wobbly edges; the noise is sampled with y stretched by the pixel's height, so the
// patches look round on the screen. Details come as small clusters laid on top.
double Patch(int x, int y, int size, uint32_t seed) {
  return SmoothNoise(x, y * 137 / 100, size, seed) +
         (SmoothNoise(x, y * 137 / 100, 5, seed + 7) - 0.5) * 0.05;
}

// The base tone, a checker of both above `mid`, the patch tone above `full`.
uint8_t Patchy(int x, int y, double n, uint8_t base, uint8_t patch, double mid, double full) {
  if (n < mid) return base;
  if (n < full) return Checker(x, y) ? patch : base;
  return patch;
}

}  // namespace

Ink Meadow(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Patchy(x, y, Patch(x, y, 64, seed), Green, LightGreen, 0.58, 0.9);
  };
}

Ink ForestFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Patchy(x, y, Patch(x, y, 50, seed), Black, Green, 0.34, 0.8);
  };
}

Ink Sand(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Patchy(x, y, Patch(x, y, 40, seed), Brown, Yellow, 0.22, 0.76);
  };
}

// Ploughed rows: a dark furrow, a lit ridge, the earth between.
Ink Farmland(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const int row = (y + static_cast<int>(SmoothNoise(x, 0, 60, seed) * 3)) % 4;
    if (row == 0) return Brown;
    if (row == 1) return Yellow;
    return Checker(x, y) ? Brown : Yellow;
  };
}

// Bare mountain earth with patches of thin alpine grass.
Ink RockGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double meadow = Patch(x, y, 70, seed + 1);
    if (meadow > 0.62) return Patchy(x, y, Patch(x, y, 30, seed + 2), Green, Black, 0.7, 0.85);
    if (meadow > 0.58) return Checker(x, y) ? Green : DarkGrey;
    return Patchy(x, y, Patch(x, y, 48, seed), DarkGrey, Brown, 0.55, 0.86);
  };
}

Ink DeepWater(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Patchy(x, y, Patch(x, y, 70, seed), Blue, LightBlue, 0.64, 0.86);
  };
}

// Wet green moss over black mud.
Ink Marsh(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double n = Patch(x, y, 36, seed);
    if (n < 0.42) return Checker(x, y) ? Black : Green;
    return n > 0.86 && Checker(x, y) ? LightGreen : Green;
  };
}

Ink CaveFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Patchy(x, y, Patch(x, y, 40, seed), Black, DarkGrey, 0.5, 0.8);
  };
}

// Dark, ill-kept grass with hollows of black earth and worn grey patches.
Ink GraveGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double n = Patch(x, y, 54, seed);
    if (n < 0.46) return Checker(x, y) ? Black : Green;
    if (n > 0.78) return Checker(x, y) ? DarkGrey : Green;
    return Green;
  };
}

// Worn paving: rows of stones of uneven length, each of its own shade, lit along its upper edge;
// moss creeps along the joints, some stones are cracked, and here and there one is gone and the
// grass shows.
Ink Flagstones(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const int row = y / 9, v = y % 9;
    const int shift = static_cast<int>(Hash(row, 0, seed) % 14);
    const auto joint = [&](int c) {
      return c * 14 - shift + static_cast<int>(Hash(c, row, seed + 1) % 7) - 3;
    };
    int column = (x + shift) / 14;
    if (joint(column) > x) --column;
    if (joint(column + 1) <= x) ++column;
    const int u = x - joint(column), width = joint(column + 1) - joint(column);
    const uint32_t stone = Hash(column, row, seed);
    const bool mossy = SmoothNoise(x, y, 30, seed + 2) > 0.62;
    if (stone % 13 == 0) return Checker(x, y) ? LightGreen : Green;
    if (v == 0 || u == 0) return mossy ? Green : DarkGrey;
    if (stone % 5 == 0 && u == v + 3 && v > 1) return DarkGrey;
    if (v == 1 && stone % 3 != 0) return White;
    if (u == width - 1 || v == 8) return Checker(x, y) ? DarkGrey : LightGrey;
    return stone % 4 == 0 ? (Checker(x, y) ? DarkGrey : LightGrey) : LightGrey;
  };
}

void DrawWater(Canvas& canvas, const Mask& water, const Ink& shore, int shoreWidth, uint32_t seed) {
  Mask beach = water;
  Grow(beach, shoreWidth);
  Paint(canvas, beach, shore);
  Paint(canvas, water, [](int x, int y) -> uint8_t { return DitherOn(x, y, 8) ? Cyan : Blue; });
  Paint(canvas, Inner(water, 3), DeepWater(seed));
  // The sun from the upper left lights the water's lower and right rims.
  EdgeLight(canvas, water, 0, 1, LightCyan);
  EdgeLight(canvas, water, 1, 0, LightCyan);
  Outline(canvas, water, Black);
}

void Shade(Canvas& canvas, const Mask& mask, int level) {
  for (int y = mask.Top; y <= mask.Bottom; ++y) {
    for (int x = mask.Left; x <= mask.Right; ++x) {
      if (mask.Has(x, y) && DitherOn(x, y, level)) canvas.Set(x, y, Black);
    }
  }
}

namespace {

// Small marks drawn by hand, one string per row: 'a' takes the mark's colour, 'b' its shadow,
// '.' leaves the ground. Every colour of a mark touches itself, so no pixel stands alone.
// At most four rows; a shorter mark leaves the last ones empty.
struct MarkRows {
  std::string_view Rows[4];
};

constexpr MarkRows Tufts[] = {
    {{"a.a", ".a.", "bb."}},
    {{".a.a", "a.a.", ".bb."}},
    {{"a..a.", ".a.a.", ".aa.a", "bbbb."}},
    {{"..a", "a.a", ".a.", "bb."}},
    {{".a.", "a.a"}},
    {{"a.a.a", ".a.a.", ".bbb."}},
};
constexpr MarkRows Blossoms[] = {
    {{"a.a", ".a."}},
    {{".a.", "a.a"}},
    {{"aa.", ".aa"}},
};
constexpr MarkRows Crests[] = {
    {{"..aaaa...", "aa....aaa"}},
    {{"...aaa..", ".aa...aa", "a......."}},
    {{".aa..", "a..aa"}},
    {{".aaa.", "a...a"}},
    {{"aa.", "..a"}},
    {{".aa.", "a..a"}},
};

void DrawMark(Canvas& canvas, const Mask& area, int x, int y, const MarkRows& rows, bool mirrored,
              uint8_t colour, uint8_t shadow) {
  const int width = static_cast<int>(rows.Rows[0].size());
  int row = 0;
  for (const std::string_view line : rows.Rows) {
    if (line.empty()) break;
    for (int column = 0; column < width; ++column) {
      const char c = line[mirrored ? width - 1 - column : column];
      const int px = x + column, py = y + row;
      if (c == '.' || !area.Has(px, py)) continue;
      canvas.Set(px, py, c == 'a' ? colour : shadow);
    }
    ++row;
  }
}

// Marks of one kind strewn over the area, `spacing` apart at the least, thinning out and
// gathering as a slow noise rises and falls; `count` is about how many the area gets.
template <size_t N>
void StrewMarks(Canvas& canvas, const Mask& area, int count, const MarkRows (&marks)[N],
                uint8_t colour, uint8_t shadow, uint32_t seed) {
  const int w = area.Right - area.Left + 1, h = area.Bottom - area.Top + 1;
  if (w <= 0 || h <= 0 || count <= 0) return;
  int pixels = 0;
  for (int y = area.Top; y <= area.Bottom; ++y) {
    for (int x = area.Left; x <= area.Right; ++x) pixels += area.Has(x, y);
  }
  // Half the candidates are kept where the noise is high, so ask for twice as many.
  const int spacing = std::max(4, static_cast<int>(std::sqrt(pixels * 1.37 / (count * 2.0)) * 0.9));
  for (const Point& p :
       ScatterPoints(area.Left, area.Top, area.Right, area.Bottom, spacing, seed)) {
    if (!area.Has(p.X, p.Y)) continue;
    const double density = SmoothNoise(p.X, p.Y * 137 / 100, 44, seed + 1);
    if (PixelNoise(p.X, p.Y, seed + 2) > density * 1.6 - 0.3) continue;
    const uint32_t pick = Hash(p.X, p.Y, seed + 3);
    DrawMark(canvas, area, p.X, p.Y, marks[pick % N], (pick >> 8) & 1, colour, shadow);
  }
}

}  // namespace

// Flowers grow in small clumps of one kind.
void DrawFlowers(Canvas& canvas, const Mask& area, int count, uint32_t seed) {
  const uint8_t colours[] = {White, LightRed, LightMagenta, Yellow};
  Sequence sequence(seed);
  const int w = area.Right - area.Left + 1, h = area.Bottom - area.Top + 1;
  if (w <= 0 || h <= 0) return;
  for (int drawn = 0; drawn < count;) {
    const int cx = area.Left + sequence.Below(w), cy = area.Top + sequence.Below(h);
    const uint8_t petal = colours[sequence.Below(4)];
    const int clump = 2 + sequence.Below(4);
    drawn += clump;
    for (int i = 0; i < clump; ++i) {
      const int x = cx + sequence.Below(15) - 7, y = cy + sequence.Below(7) - 3;
      const uint32_t pick = Hash(x, y, seed);
      if (!area.Has(x - 1, y - 1) || !area.Has(x + 3, y + 2)) continue;
      DrawMark(canvas, area, x, y, Blossoms[pick % 3], false, petal, petal);
    }
  }
}

void DrawTufts(Canvas& canvas, const Mask& area, int count, uint8_t colour, uint32_t seed) {
  StrewMarks(canvas, area, count, Tufts, colour, Black, seed);
}

void DrawWaves(Canvas& canvas, const Mask& water, int count, uint32_t seed) {
  const Mask open = Inner(water, 3);
  // Light crests over most of the water, a few white ones where the wind is strong.
  StrewMarks(canvas, open, count * 3 / 4, Crests, LightBlue, LightBlue, seed);
  StrewMarks(canvas, open, count / 4, Crests, White, White, seed + 5);
}
