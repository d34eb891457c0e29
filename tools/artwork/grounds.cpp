// The landscape's grounds and waters, and the small details strewn over them.
#include "grounds.h"

#include <algorithm>
#include <vector>

#include "noise.h"
#include "placement.h"

namespace {}  // namespace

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

// Grounds change their tone in a few broad, dithered steps and carry no loose pixels of other
// colours: calm to look at, and long runs in the picture file. Details come as small clusters.
double Swell(int x, int y, int size, uint32_t seed, int count) {
  const int step = std::min(static_cast<int>(SmoothNoise(x, y, size, seed) * count), count - 1);
  return double(step) / (count - 1);
}

}  // namespace

Ink Meadow(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.04 + Swell(x, y, 60, seed, 4) * 0.22, {Green, LightGreen});
  };
}

Ink ForestFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.5 + Swell(x, y, 50, seed, 3) * 0.25, {Black, Green});
  };
}

Ink Sand(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.62 + Swell(x, y, 40, seed, 2) * 0.13, {Brown, Yellow});
  };
}

Ink Farmland(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const bool furrow = (y + static_cast<int>(SmoothNoise(x, 0, 60, seed) * 3)) % 3 == 0;
    if (furrow) return Brown;
    return DitherOn(x, y, 3) ? Brown : Yellow;
  };
}

// Bare mountain earth with patches of thin alpine grass.
Ink RockGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double meadow = (SmoothNoise(x, y, 70, seed + 1) - 0.58) / 0.08;
    if (DitherOn(x, y, static_cast<int>(std::clamp(meadow, 0.0, 1.0) * 16))) {
      return Ramp(x, y, 0.55 + Swell(x, y, 30, seed + 2, 2) * 0.2, {Black, Green});
    }
    return Ramp(x, y, 0.44 + Swell(x, y, 48, seed, 3) * 0.18, {Black, DarkGrey, Brown});
  };
}

Ink DeepWater(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, Swell(x, y, 70, seed, 3) * 0.14, {Blue, LightBlue});
  };
}

// Wet green moss over black mud.
Ink Marsh(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.24 + SmoothNoise(x, y, 36, seed) * 0.2, {Black, Green, LightGreen});
  };
}

Ink CaveFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.15 + Swell(x, y, 40, seed, 3) * 0.13, {Black, DarkGrey});
  };
}

Ink AshGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.12 + Swell(x, y, 44, seed, 3) * 0.2, {Black, DarkGrey});
  };
}

Ink GraveGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return Ramp(x, y, 0.45 + SmoothNoise(x, y, 54, seed) * 0.4, {Black, DarkGrey, Green});
  };
}

// Worn paving: every stone has its own shade, some are cracked.
Ink Flagstones(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const int row = y / 9;
    const int shifted = x + (row % 2) * 7;
    const int column = shifted / 14;
    if (y % 9 == 0 || shifted % 14 == 0) return DarkGrey;
    const int u = shifted % 14, v = y % 9;
    const uint32_t stone = Hash(column, row, seed);
    if (stone % 5 == 0 && u == v + 3 && v > 1) return DarkGrey;
    if (u == 13 || v == 8) return DitherOn(x, y, 8) ? DarkGrey : LightGrey;
    return stone % 4 == 0 ? (DitherOn(x, y, 6) ? DarkGrey : LightGrey) : LightGrey;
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

void DrawLava(Canvas& canvas, const Mask& lava, uint32_t seed) {
  // The ground beside the flow glows red, fading with the distance.
  Mask near = lava, far = lava;
  Grow(near, 2);
  Grow(far, 5);
  for (int y = far.Top; y <= far.Bottom; ++y) {
    for (int x = far.Left; x <= far.Right; ++x) {
      if (!far.Has(x, y) || lava.Has(x, y) || canvas.At(x, y) != Black) continue;
      if (DitherOn(x, y, near.Has(x, y) ? 8 : 3)) canvas.Set(x, y, Red);
    }
  }
  // A dark crust along the rim, then red and orange melt, and a bright core where it runs
  // deepest; plates of cooled rock drift on it.
  const Mask melt = Inner(lava, 2), hot = Inner(lava, 4), core = Inner(lava, 7);
  Paint(canvas, lava, [&](int x, int y) -> uint8_t {
    if (!melt.Has(x, y)) return DitherOn(x, y, 6) ? Black : Red;
    const double flow = SmoothNoise(x + y / 2, y, 9, seed);
    if (core.Has(x, y)) return flow > 0.7 ? White : Yellow;
    if (hot.Has(x, y)) return Ramp(x, y, 0.45 + flow * 0.55, {Red, LightRed, Yellow});
    return Ramp(x, y, 0.3 + flow * 0.4, {Red, LightRed});
  });
  Sequence plates(seed + 1);
  const int w = melt.Right - melt.Left + 1, h = melt.Bottom - melt.Top + 1;
  for (int i = 0; w > 0 && h > 0 && i < w * h / 180; ++i) {
    const int x = melt.Left + plates.Below(w), y = melt.Top + plates.Below(h);
    if (!melt.Has(x - 1, y) || !melt.Has(x + 2, y + 1)) continue;
    canvas.Set(x, y, DarkGrey);
    canvas.Set(x + 1, y, Black);
    canvas.Set(x, y + 1, Black);
    canvas.Set(x + 1, y + 1, Black);
    if (plates.Below(2) == 0) canvas.Set(x + 2, y + 1, Black);
  }
  Outline(canvas, lava, Black);
}

void Shade(Canvas& canvas, const Mask& mask, int level) {
  for (int y = mask.Top; y <= mask.Bottom; ++y) {
    for (int x = mask.Left; x <= mask.Right; ++x) {
      if (mask.Has(x, y) && DitherOn(x, y, level)) canvas.Set(x, y, Black);
    }
  }
}

// Flowers grow in small clumps of one kind: each a yellow heart with petals around it.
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
      const int x = cx + sequence.Below(13) - 6, y = cy + sequence.Below(7) - 3;
      if (!area.Has(x - 1, y - 1) || !area.Has(x + 1, y + 1)) continue;
      canvas.Set(x - 1, y, petal);
      canvas.Set(x + 1, y, petal);
      canvas.Set(x, y - 1, petal);
      canvas.Set(x, y, petal == Yellow ? Brown : Yellow);
      canvas.Set(x, y + 1, Black);
    }
  }
}

void DrawTufts(Canvas& canvas, const Mask& area, int count, uint8_t colour, uint32_t seed) {
  Sequence sequence(seed);
  const int w = area.Right - area.Left + 1, h = area.Bottom - area.Top + 1;
  if (w <= 0 || h <= 0) return;
  for (int i = 0; i < count; ++i) {
    const int x = area.Left + sequence.Below(w), y = area.Top + sequence.Below(h);
    if (!area.Has(x, y) || !area.Has(x - 1, y - 2) || !area.Has(x + 1, y - 2)) continue;
    canvas.Set(x, y, colour);
    canvas.Set(x - 1, y - 1, colour);
    canvas.Set(x + 1, y - 1, colour);
    canvas.Set(x - 2, y - 2, colour);
    canvas.Set(x + 2, y - 2, colour);
  }
}

void DrawWaves(Canvas& canvas, const Mask& water, int count, uint32_t seed) {
  Sequence sequence(seed);
  const int w = water.Right - water.Left + 1, h = water.Bottom - water.Top + 1;
  if (w <= 0 || h <= 0) return;
  for (int i = 0; i < count; ++i) {
    const int x = water.Left + sequence.Below(w), y = water.Top + sequence.Below(h);
    if (!water.Has(x - 5, y - 3) || !water.Has(x + 5, y + 3)) continue;
    const uint8_t crest = sequence.Below(4) == 0 ? White : LightBlue;
    canvas.Set(x - 2, y, crest);
    canvas.Set(x - 1, y - 1, crest);
    canvas.Set(x, y - 1, crest);
    canvas.Set(x + 1, y, crest);
    canvas.Set(x + 2, y, LightBlue);
  }
}
