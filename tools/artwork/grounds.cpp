// The landscape's grounds and waters, and the small details strewn over them.
#include "grounds.h"

#include <algorithm>

#include "noise.h"

namespace {

// The part of the area at least `depth` pixels from its rim.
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

// Grounds change their dither in a few broad steps and carry only sparse specks: calm to look
// at, and long runs in the picture file.
int Steps(int x, int y, int size, uint32_t seed, int first, int step, int count) {
  return first +
         step * std::min(static_cast<int>(SmoothNoise(x, y, size, seed) * count), count - 1);
}

}  // namespace

Ink Meadow(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.004) return LightGreen;
    if (speck > 0.997) return Black;
    return DitherOn(x, y, Steps(x, y, 60, seed, 2, 2, 3)) ? LightGreen : Green;
  };
}

Ink ForestFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.006) return Brown;
    if (speck > 0.995) return LightGreen;
    return DitherOn(x, y, Steps(x, y, 50, seed, 3, 2, 3)) ? Black : Green;
  };
}

Ink Sand(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    if (PixelNoise(x, y, seed + 1) < 0.004) return White;
    return DitherOn(x, y, Steps(x, y, 40, seed, 4, 2, 2)) ? Brown : Yellow;
  };
}

Ink Farmland(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const bool furrow = (y + static_cast<int>(SmoothNoise(x, 0, 60, seed) * 3)) % 3 == 0;
    if (furrow) return Brown;
    return DitherOn(x, y, 3) ? Brown : Yellow;
  };
}

Ink RockGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.006) return Brown;
    if (speck > 0.995) return Black;
    return DitherOn(x, y, Steps(x, y, 48, seed, 4, 2, 3)) ? LightGrey : DarkGrey;
  };
}

Ink DeepWater(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    return DitherOn(x, y, Steps(x, y, 70, seed, 0, 1, 3)) ? LightBlue : Blue;
  };
}

Ink Marsh(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    if (PixelNoise(x, y, seed + 1) < 0.008) return Black;
    return DitherOn(x, y, Steps(x, y, 36, seed, 6, 4, 2)) ? Brown : Green;
  };
}

Ink CaveFloor(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.004) return LightGrey;
    if (speck > 0.995) return Brown;
    return DitherOn(x, y, Steps(x, y, 40, seed, 3, 2, 3)) ? DarkGrey : Black;
  };
}

Ink AshGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    if (PixelNoise(x, y, seed + 1) < 0.005) return Red;
    return DitherOn(x, y, Steps(x, y, 44, seed, 6, 2, 3)) ? Black : DarkGrey;
  };
}

Ink GraveGround(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.004) return Green;
    if (speck > 0.996) return Black;
    return DitherOn(x, y, Steps(x, y, 54, seed, 6, 2, 3)) ? DarkGrey : Green;
  };
}

Ink Flagstones(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const int row = y / 9;
    const int shifted = x + (row % 2) * 7;
    const int column = shifted / 14;
    if (y % 9 == 0 || shifted % 14 == 0) return DarkGrey;
    const double tone = PixelNoise(column, row, seed);
    const double speck = PixelNoise(x, y, seed + 1);
    if (speck < 0.03) return DarkGrey;
    if (tone < 0.2) return DitherOn(x, y, 6) ? DarkGrey : LightGrey;
    return LightGrey;
  };
}

Ink Lava(uint32_t seed) {
  return [seed](int x, int y) -> uint8_t {
    const double flow = SmoothNoise(x + y / 2, y, 10, seed);
    if (flow > 0.7) return Yellow;
    if (flow < 0.25) return DitherOn(x, y, 8) ? Red : LightRed;
    return LightRed;
  };
}

void DrawWater(Canvas& canvas, const Mask& water, const Ink& shore, int shoreWidth, uint32_t seed) {
  Mask beach = water;
  Grow(beach, shoreWidth);
  Paint(canvas, beach, shore);
  Paint(canvas, water, [](int x, int y) -> uint8_t { return DitherOn(x, y, 8) ? Cyan : Blue; });
  Paint(canvas, Inner(water, 3), DeepWater(seed));
  Outline(canvas, water, Black);
}

void Shade(Canvas& canvas, const Mask& mask, int level) {
  for (int y = mask.Top; y <= mask.Bottom; ++y) {
    for (int x = mask.Left; x <= mask.Right; ++x) {
      if (mask.Has(x, y) && DitherOn(x, y, level)) canvas.Set(x, y, Black);
    }
  }
}

void DrawFlowers(Canvas& canvas, const Mask& area, int count, uint32_t seed) {
  const uint8_t colours[] = {Yellow, White, LightRed, LightMagenta};
  Sequence sequence(seed);
  const int w = area.Right - area.Left + 1, h = area.Bottom - area.Top + 1;
  if (w <= 0 || h <= 0) return;
  for (int i = 0; i < count; ++i) {
    const int x = area.Left + sequence.Below(w), y = area.Top + sequence.Below(h);
    if (!area.Has(x, y)) continue;
    const uint8_t colour = colours[sequence.Below(4)];
    canvas.Set(x, y, colour);
    canvas.Set(x, y + 1, Green);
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
