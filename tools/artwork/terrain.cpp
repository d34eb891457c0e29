// The things that stand in the landscape: trees, rocks, mountains and the pieces of wild places.
#include "terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "noise.h"

namespace {

// Light falls from the upper left: +1 on the lit side of a round shape, -1 on the far side.
double Lit(int x, int y, int cx, int cy, int radius) {
  return std::clamp((-(x - cx) * 0.6 - (y - cy) * 0.8) / radius, -1.0, 1.0);
}

// A round body in three tones: lit, plain and shadowed, each turning into the next through a
// narrow checker.
Ink Rounded(int cx, int cy, int radius, uint8_t light, uint8_t plain, uint8_t dark) {
  return [=](int x, int y) {
    const double lit = Lit(x, y, cx, cy, radius);
    if (lit > 0.5) return light;
    if (lit > 0.3) return Checker(x, y) ? light : plain;
    if (lit < -0.6) return dark;
    if (lit < -0.4) return Checker(x, y) ? dark : plain;
    return plain;
  };
}

void GroundShadow(Canvas& canvas, int x, int y, int rx, int ry) {
  Mask shadow;
  AddEllipse(shadow, x + rx / 2, y, rx, ry);
  Shade(canvas, shadow, 8);
}

}  // namespace

Reach TreeReach(int size) {
  const int r = 5 + 2 * size;
  return {r + 3, 3 + size + 2 * r + 2, r + 5, 3};
}

void DrawTree(Canvas& canvas, int x, int y, int size, uint32_t seed, bool shaded) {
  const int r = 5 + 2 * size;
  const int trunk = 3 + size;
  const int cx = x, cy = y - trunk - r + 2;
  GroundShadow(canvas, x, y, r, 2 + size);
  Mask stem;
  AddRect(stem, x - 1, cy + r / 2, x + 1, y);
  Blob(canvas, stem, Solid(Brown), Black);
  Mask crown;
  AddEllipse(crown, cx, cy, r, r * 3 / 4);
  const uint32_t h = Hash(x, y, seed);
  AddEllipse(crown, cx - r / 2, cy + 1 + static_cast<int>(h % 3), r / 2 + 1, r * 2 / 5);
  AddEllipse(crown, cx + r / 2, cy + static_cast<int>((h >> 4) % 3), r / 2 + 1, r * 2 / 5 + 1);
  AddEllipse(crown, cx + static_cast<int>((h >> 8) % 5) - 2, cy - r * 2 / 5, r / 2 + 1, r * 2 / 5);
  const uint8_t light = shaded && h % 3 != 0 ? Green : LightGreen;
  Blob(canvas, crown, Rounded(cx - 1, cy - 1, r, light, Green, Black), Black);
}

Reach LeafyTreeReach(int size) {
  const int r = 5 + 2 * size;
  return {r * 6 / 5 + 3, 4 + size + r * 5 / 2 + 2, r * 6 / 5 + 5, 3};
}

// Trees of four builds, picked and mirrored by the seed: a round broadleaf, a slender poplar,
// a wide oak with a forked trunk, and a birch with a white stem and a light crown.
void DrawLeafyTree(Canvas& canvas, int x, int y, int size, uint32_t seed, bool shaded) {
  const uint32_t h = Hash(x, y, seed + 17);
  const int kind = static_cast<int>(h % 5);
  if (kind < 2) {
    DrawTree(canvas, x, y, size, seed, shaded);
    return;
  }
  const int r = 5 + 2 * size;
  const int side = (h >> 3) % 2 ? 1 : -1;
  const uint8_t light = shaded ? Green : LightGreen;
  Mask stem, crown;
  int cx = x, cy = y;
  if (kind == 2) {
    // Poplar: a tall narrow crown down to just above the ground.
    const int rx = r * 3 / 5 + 1, ry = r * 5 / 4;
    cy = y - 3 - ry;
    GroundShadow(canvas, x, y, rx + 1, 1 + size);
    AddRect(stem, x - 1, y - 4, x, y);
    AddEllipse(crown, cx, cy, rx, ry);
    AddEllipse(crown, cx + side, cy - ry / 2, rx - 1, ry / 2);
  } else if (kind == 3) {
    // Oak: a broad low crown in two lobes on a forked trunk.
    const int rx = r * 6 / 5, ry = r * 3 / 4;
    cy = y - 4 - size - ry;
    GroundShadow(canvas, x, y, rx, 2 + size);
    AddRect(stem, x - 1, cy, x + 1, y);
    AddStroke(stem, x, cy + ry / 2, x + side * rx / 2, cy, 2);
    AddEllipse(crown, cx - rx / 3, cy, rx * 2 / 3, ry);
    AddEllipse(crown, cx + rx / 3, cy + 1, rx * 2 / 3, ry - 1);
    AddEllipse(crown, cx + side * rx / 4, cy - ry / 2, rx / 2, ry / 2 + 1);
  } else {
    // Birch: a light crown of small lobes on a white stem.
    const int rx = r * 3 / 4, ry = r * 3 / 5;
    cy = y - 5 - size - ry;
    GroundShadow(canvas, x, y, rx, 1 + size);
    AddEllipse(crown, cx + side, cy, rx, ry);
    AddEllipse(crown, cx - side * rx / 2, cy + ry / 2, rx / 2, ry / 2 + 1);
    AddEllipse(crown, cx + side * rx / 2, cy - ry / 2, rx / 2 + 1, ry / 2);
  }
  if (kind == 4) {
    Mask birch;
    AddRect(birch, x - 1, cy, x, y);
    Blob(
        canvas, birch,
        [x, y](int px, int py) -> uint8_t {
          return (y - py) % 5 == 2 ? Black : (px < x ? White : LightGrey);
        },
        Black);
  } else {
    Blob(
        canvas, stem, [x](int px, int) -> uint8_t { return px > x ? Red : Brown; }, Black);
  }
  Blob(canvas, crown, Rounded(cx - 1, cy - 1, r, light, Green, Black), Black);
}

Reach PineReach(int size) {
  const int w = 7 + 2 * size, h = 14 + 5 * size;
  return {w + 2, h + 4, w + 4, 3};
}

// A fir: tiers of drooping boughs, each a little different in height, width and lean; the
// sunlit left edges of the boughs light up, the right side sinks into shadow.
void DrawPine(Canvas& canvas, int x, int y, int size, uint32_t seed) {
  const uint32_t h = Hash(x, y, seed);
  const int w = 5 + 2 * size + static_cast<int>(h % 3);
  const int height = 10 + 5 * size + static_cast<int>((h >> 3) % 5);
  const int tiers = 3 + static_cast<int>((h >> 6) % 2);
  const int lean = static_cast<int>((h >> 8) % 3) - 1;
  GroundShadow(canvas, x, y, w, 2);
  Mask stem;
  AddRect(stem, x - 1, y - 3, x, y);
  Blob(canvas, stem, Solid(Brown), Black);
  const bool blue = (h >> 10) % 6 == 0;  // now and then a blue-green spruce
  const Ink needles = [=](int px, int py) -> uint8_t {
    if (px > x + 1) return Checker(px, py) ? Black : (blue ? Cyan : Green);
    if (px < x - 1 && px < x - 3 && Checker(px, py)) return LightGreen;
    return Green;
  };
  // The boughs from the lowest up, each laid over the one below with its own dark rim.
  const int top = y - 3 - height;
  for (int t = tiers - 1; t >= 0; --t) {
    const int tierTop = top + t * height / (tiers + 1);
    const int bottom = y - 3 - (tiers - 1 - t) * height / (tiers + 2);
    const int half = w * (t + 3) / (tiers + 2);
    const int tip = x + lean * (tiers - t) / 2;
    Mask bough;
    AddPolygon(bough, {{tip, tierTop},
                       {x + half + 1, bottom},
                       {x + half / 2, bottom - 1},
                       {x, bottom + 1},
                       {x - half / 2, bottom - 1},
                       {x - half - 1, bottom}});
    Blob(canvas, bough, needles, Black);
    for (int py = bough.Top; py <= bough.Bottom; ++py) {
      for (int px = bough.Left; px < x; ++px) {
        if (bough.Has(px, py) && !bough.Has(px - 1, py) && Checker(px, py)) {
          canvas.Set(px, py, LightGreen);
        }
      }
    }
  }
}

Reach BushReach(int size) { return {4 + size, 5 + 2 * size, 5 + size, 2}; }

// Bushes of three builds, picked by where they stand: round, low and wide, or in three lobes;
// berries hang in pairs.
void DrawBush(Canvas& canvas, int x, int y, int size, uint8_t berries, bool shaded) {
  const uint32_t h = Hash(x, y, 23);
  const int kind = static_cast<int>(h % 3), side = (h >> 2) % 2 ? 1 : -1;
  const int rx = 3 + size + (kind == 1 ? 2 : 0), ry = 2 + size - (kind == 1 ? 1 : 0);
  Mask bush;
  AddEllipse(bush, x, y - ry, rx, ry);
  AddEllipse(bush, x - side * rx / 2, y - ry + 1, rx / 2 + 1, ry - 1);
  if (kind == 2) AddEllipse(bush, x + side * rx / 3, y - ry - ry / 2, rx / 2 + 1, ry / 2 + 1);
  Blob(canvas, bush, Rounded(x, y - ry, rx, shaded ? Green : LightGreen, Green, Black), Black);
  if (berries != Green) {
    for (const auto [bx, by] : {std::array{-2, -1}, {1, 1}, {-3, 2}}) {
      canvas.Set(x + bx, y - ry + by, berries);
      canvas.Set(x + bx + 1, y - ry + by, berries);
    }
  }
}

Reach RockReach(int size) { return {4 + 2 * size, 4 + 2 * size, 5 + 2 * size, 2}; }

void DrawRock(Canvas& canvas, int x, int y, int size, uint32_t seed) {
  const int w = 3 + 2 * size, h = 3 + 2 * size;
  const int j = static_cast<int>(Hash(x, y, seed) % 3);
  Mask rock;
  AddPolygon(rock, {{x - w, y},
                    {x - w + 1, y - h / 2},
                    {x - w / 3, y - h + j / 2},
                    {x + w / 2, y - h + 1},
                    {x + w, y - h / 3 - j},
                    {x + w, y}});
  Blob(canvas, rock, Rounded(x - 1, y - h / 2, w, LightGrey, DarkGrey, Black), Black);
  canvas.Set(x - w / 3, y - h + 2, White);
}

Reach PalmReach(int size) {
  const int h = 14 + 4 * size;
  return {10 + size * 2, h + 6, 10 + size * 2, 2};
}

void DrawPalm(Canvas& canvas, int x, int y, int size, bool leanLeft) {
  const int h = 14 + 4 * size;
  const int lean = leanLeft ? -1 : 1;
  int topX = x, topY = y;
  for (int i = 0; i < h; i += 2) {
    const int px = x + lean * (i * i) / (h * 4);
    Mask ring;
    AddRect(ring, px - 1, y - i - 1, px + 1, y - i);
    Blob(canvas, ring, Solid(i % 4 == 0 ? Brown : Yellow), Black);
    topX = px;
    topY = y - i - 1;
  }
  const int reach = 7 + size * 2;
  for (int side : {-1, 1}) {
    for (int droop : {0, 4}) {
      Mask leaf;
      AddStroke(leaf, topX, topY, topX + side * reach, topY + 2 + droop, 3);
      AddStroke(leaf, topX + side * reach, topY + 2 + droop, topX + side * (reach + 2),
                topY + 5 + droop, 2);
      Blob(canvas, leaf, Dither(Green, LightGreen, droop == 0 ? 8 : 3), Black);
    }
  }
  Mask upper;
  AddStroke(upper, topX, topY, topX + lean * 3, topY - 5, 3);
  Blob(canvas, upper, Solid(LightGreen), Black);
  canvas.Set(topX, topY + 1, Brown);
  canvas.Set(topX + 1, topY + 2, Brown);
}

Reach DeadTreeReach(int size) {
  const int h = 12 + 5 * size;
  return {9 + size * 2, h + 4, 10 + size * 2, 2};
}

// Dead trees of four builds, mirrored at random: a tall snag with two boughs, a stump broken
// off short, a leaning trunk trailing moss, and a fork of two bare limbs. The wood is brown, or
// grey where it has long bleached.
void DrawDeadTree(Canvas& canvas, int x, int y, int size, uint32_t seed) {
  const uint32_t h = Hash(x, y, seed);
  const int kind = static_cast<int>((h >> 4) % 4);
  const int side = (h >> 7) % 2 ? 1 : -1;
  const int tall = 12 + 5 * size + static_cast<int>((h >> 9) % 4);
  const int spread = 5 + size * 2 + static_cast<int>((h >> 12) % 3);
  struct Limb {
    int X1, Y1, X2, Y2, Width;
  };
  std::vector<Limb> limbs;
  switch (kind) {
    case 0:
      limbs = {
          {x, y, x, y - tall, 3},
          {x, y - tall / 2, x - side * spread, y - tall + 2, 2},
          {x, y - tall * 2 / 3, x + side * spread, y - tall - 2, 2},
          {x - side * spread / 2, y - tall * 3 / 4, x - side * (spread / 2 + 2), y - tall - 3, 1},
          {x, y - tall, x + side * 2, y - tall - 4, 1}};
      break;
    case 1:
      limbs = {{x, y, x, y - tall / 2, 4},
               {x + side, y - tall / 2, x + side * 2, y - tall / 2 - 3, 2},
               {x, y - tall / 3, x - side * (spread - 1), y - tall / 2 - 1, 2}};
      break;
    case 2: {
      const int topX = x + side * (spread - 2), topY = y - tall;
      limbs = {{x, y, topX, topY, 3},
               {x + side * spread / 3, y - tall / 2, x + side * spread, y - tall / 2 - 2, 2},
               {x + side * spread, y - tall / 2 - 2, x + side * (spread + 2), y - tall / 2 + 2, 1},
               {topX, topY, topX + side * 4, topY + 3, 1}};
      break;
    }
    default:
      limbs = {{x, y, x, y - tall / 2, 3},
               {x, y - tall / 2, x - spread / 2 - 1, y - tall, 2},
               {x, y - tall / 2, x + spread / 2 + 1, y - tall + 2, 2},
               {x - spread / 2 - 1, y - tall, x - spread / 2 - 3, y - tall - 3, 1},
               {x + spread / 2 + 1, y - tall + 2, x + spread / 2 + 4, y - tall, 1}};
      break;
  }
  const bool bleached = (h >> 14) % 3 == 0;
  Mask wood, trunk;
  for (const Limb& limb : limbs) AddStroke(wood, limb.X1, limb.Y1, limb.X2, limb.Y2, limb.Width);
  AddStroke(trunk, limbs[0].X1, limbs[0].Y1, limbs[0].X2, limbs[0].Y2, limbs[0].Width);
  GroundShadow(canvas, x, y, 4 + size, 1);
  Blob(canvas, wood, Solid(bleached ? LightGrey : Brown), Black);
  // The trunk's far side in shadow.
  EdgeLight(canvas, trunk, 1, 0, bleached ? DarkGrey : Red);
  if (kind == 2) {
    // Moss hangs in strands from the leaning bough.
    const int mx = x + side * spread, my = y - tall / 2;
    for (int strand = 0; strand < 2; ++strand) {
      const int sx = mx - side * strand * 2;
      for (int py = my; py < my + 4 + strand; ++py) canvas.Set(sx, py, Green);
    }
  }
}

Reach ReedsReach() { return {4, 11, 4, 1}; }

// A clump of two to four stalks of uneven height, some topped with a brown head.
void DrawReeds(Canvas& canvas, int x, int y) {
  const uint32_t h = Hash(x, y, 31);
  const int stalks = 2 + static_cast<int>(h % 3);
  for (int i = 0; i < stalks; ++i) {
    const int sx = x - stalks + 2 * i + static_cast<int>((h >> (4 + i)) % 2);
    const int height = 6 + static_cast<int>((h >> (8 + 2 * i)) % 6);
    const int lean = static_cast<int>((h >> (16 + i)) % 3) - 1;
    DrawLine(canvas, sx, y, sx + lean, y - height, i % 2 ? Green : LightGreen);
    if ((h >> (20 + i)) % 3 != 0) {
      Mask head;
      AddRect(head, sx + lean, y - height - 3, sx + lean, y - height - 1);
      Blob(canvas, head, Solid(Brown), Black);
    }
  }
}

Reach TombReach() { return {8, 20, 9, 3}; }

// Graves of many ages and sizes: round and pointed headstones, crosses, obelisks and slabs lying
// flat, some leaning, some grown over with moss.
void DrawTomb(Canvas& canvas, int x, int y, uint32_t seed) {
  const uint32_t h = Hash(x, y, seed);
  const int kind = static_cast<int>(h % 6);
  const int tall = static_cast<int>((h >> 4) % 4) - 1;
  const int half = 3 + static_cast<int>((h >> 12) % 3);
  const int lean = (h >> 6) % 4 == 0 ? ((h >> 8) % 2 ? 1 : -1) : 0;
  Mask mound;
  AddEllipse(mound, x, y, half + 1, 2);
  Blob(canvas, mound, Dither(Brown, Black, 8), Black);
  Mask stone;
  const int top = y - 8 - tall;
  switch (kind) {
    case 1:  // a cross
      AddRect(stone, x - 1, top - 4, x + 1, y - 1);
      AddRect(stone, x - 4, top - 1, x + 4, top + 1);
      break;
    case 4:  // an obelisk on its plinth
      AddRect(stone, x - 3, y - 3, x + 3, y - 1);
      AddPolygon(
          stone,
          {{x - 2, y - 3}, {x - 2, top - 4}, {x, top - 8}, {x + 3, top - 4}, {x + 3, y - 3}});
      break;
    case 5:  // a slab lying flat
      AddRect(stone, x - half - 2, y - 4, x + half + 2, y - 1);
      break;
    default:
      for (int py = top; py <= y - 1; ++py) {
        const int shift = lean * (y - 1 - py) / 5;
        AddRect(stone, x - half + shift, py, x + half + shift, py);
      }
      if (kind == 2) {
        AddPolygon(
            stone,
            {{x - half + lean * 2, top}, {x + lean * 2, top - 5}, {x + half + 1 + lean * 2, top}});
      } else {
        AddEllipse(stone, x + lean * 2, top, half, 3);
      }
      break;
  }
  const bool mossy = (h >> 10) % 3 == 0;
  Blob(
      canvas, stone,
      [x, y, mossy, kind](int px, int py) -> uint8_t {
        if (kind == 5) return py == y - 4 ? White : (py == y - 1 ? DarkGrey : LightGrey);
        if (mossy && py > y - 4 && Checker(px, py)) return Green;
        if (px > x + 1) return Checker(px, py) ? DarkGrey : LightGrey;
        return px < x - 2 && Checker(px, py) ? White : LightGrey;
      },
      Black);
  if (kind == 0 || kind == 2 || kind == 3) {
    const int sx = x + lean;
    DrawLine(canvas, sx - 2, top + 1, sx + 2, top + 1, DarkGrey);
    DrawLine(canvas, sx - 2, top + 3, sx + 2, top + 3, DarkGrey);
    DrawLine(canvas, sx - 2, top + 5, sx + 1, top + 5, DarkGrey);
  }
}

Reach CrystalReach(int size) { return {5 + 2 * size, 10 + 5 * size, 6 + 2 * size, 1}; }

void DrawCrystal(Canvas& canvas, int x, int y, int size, uint8_t light, uint8_t dark) {
  const int h = 9 + 5 * size, w = 2 + size;
  struct Prism {
    int Dx, Height, Lean;
  };
  const Prism prisms[] = {{-w - 1, h * 2 / 3, -2}, {w + 1, h / 2, 2}, {0, h, 0}};
  for (const Prism& p : prisms) {
    const int bx = x + p.Dx, tx = bx + p.Lean;
    Mask body;
    AddPolygon(body, {{bx - w, y},
                      {tx - w, y - p.Height + w},
                      {tx, y - p.Height},
                      {tx + w, y - p.Height + w},
                      {bx + w, y}});
    Blob(
        canvas, body,
        [=](int px, int py) -> uint8_t {
          if (px < tx) return light;
          return Checker(px, py) ? light : dark;
        },
        Black);
    DrawLine(canvas, tx, y - p.Height + 1, bx, y - 1, White);
  }
}

Reach SpireReach(int size) { return {4 + 2 * size, 12 + 6 * size, 5 + 2 * size, 1}; }

void DrawSpire(Canvas& canvas, int x, int y, int size, uint8_t light, uint8_t dark) {
  const int w = 4 + 2 * size, h = 12 + 6 * size;
  Mask spire;
  AddPolygon(
      spire,
      {{x - w, y}, {x - w / 3, y - h / 2}, {x, y - h}, {x + w / 3, y - h / 2 + 2}, {x + w, y}});
  // Lit on the left of its ridge, a checker where the light turns, in shadow on the right.
  Blob(
      canvas, spire,
      [=](int px, int py) -> uint8_t {
        const int ridge = x - (y - py) / 8;
        if (px < ridge - 1) return light;
        if (px <= ridge) return Checker(px, py) ? light : dark;
        return dark;
      },
      Black);
}

Reach ColumnReach(int height) { return {6, height + 3, 7, 2}; }

void DrawBrokenColumn(Canvas& canvas, int x, int y, int height, uint32_t seed) {
  Mask base;
  AddRect(base, x - 5, y - 3, x + 5, y);
  Blob(canvas, base, Solid(DarkGrey), Black);
  const int bite = static_cast<int>(Hash(x, y, seed) % 4);
  Mask shaft;
  AddPolygon(shaft, {{x - 3, y - 3},
                     {x - 3, y - height + bite},
                     {x - 1, y - height},
                     {x + 1, y - height + 3},
                     {x + 3, y - height + 1 + bite},
                     {x + 3, y - 3}});
  Blob(
      canvas, shaft,
      [x](int px, int py) -> uint8_t {
        if (px <= x - 2) return White;
        if (px >= x + 2) return DitherOn(px, py, 8) ? DarkGrey : LightGrey;
        return LightGrey;
      },
      Black);
  DrawLine(canvas, x, y - 4, x, y - height + 4, DarkGrey);
}

namespace {

// The outline of a mountain as the height of its skyline at each column: a rough tent around
// the peak, with a shoulder on one side and jagged crags all along.
struct Skyline {
  int X, Y, HalfWidth, Height, PeakX;
  uint32_t Seed;

  Skyline(int x, int y, int halfWidth, int height, uint32_t seed)
      : X(x), Y(y), HalfWidth(halfWidth), Height(height), Seed(Hash(x, y, seed)) {
    PeakX = x + static_cast<int>(Seed % 9) - 4;
  }
  int Top(int px) const {
    const double side = px < PeakX ? PeakX - (X - HalfWidth) : X + HalfWidth - PeakX;
    const double u = std::abs(px - PeakX) / std::max(side, 1.0);
    if (u >= 1) return Y;
    const bool shoulderRight = Seed & 0x100;
    const double onShoulder = (px > PeakX) == shoulderRight ? 1 : 0;
    double rise = 1 - u;
    rise = std::max(rise, onShoulder * (0.62 - std::abs(u - 0.45) * 1.3));
    const double crags =
        (SmoothNoise(px, Y, 4, Seed) - 0.5) * 0.16 + (SmoothNoise(px, Y, 11, Seed + 1) - 0.5) * 0.2;
    return Y - static_cast<int>(std::max(0.0, rise + crags * rise) * Height);
  }
};

}  // namespace

Mask MountainShape(int x, int y, int halfWidth, int height, uint32_t seed) {
  const Skyline sky(x, y, halfWidth, height, seed);
  Mask body;
  for (int px = x - halfWidth; px <= x + halfWidth; ++px) {
    for (int py = sky.Top(px); py <= y; ++py) body.Add(px, py);
  }
  return body;
}

void DrawMountain(Canvas& canvas, int x, int y, int halfWidth, int height, bool snow,
                  uint32_t seed) {
  const Skyline sky(x, y, halfWidth, height, seed);
  const int peakY = sky.Top(sky.PeakX);
  const Mask body = MountainShape(x, y, halfWidth, height, seed);
  // The lit face lies left of the ridge that winds from the peak down to the foot; gullies run
  // down the lit face and the snow line is ragged.
  const int footX = x + halfWidth / 4;
  const auto ridgeAt = [=](int py) {
    const double t = double(py - peakY) / std::max(1, y - peakY);
    return sky.PeakX + (footX - sky.PeakX) * t + (SmoothNoise(0, py, 6, sky.Seed) - 0.5) * 6;
  };
  Paint(canvas, body, [=, &canvas](int px, int py) -> uint8_t {
    const double t = double(py - peakY) / std::max(1, y - peakY);
    // The lowest slopes thin out into the ground around.
    if (t > 0.9 && (t > 0.95 || Checker(px, py))) return canvas.At(px, py);
    const bool lit = px < ridgeAt(py);
    const double gully = SmoothNoise(px + py, py / 3, 5, sky.Seed + 2);
    if (snow && t < 0.26 + (SmoothNoise(px, 0, 5, sky.Seed + 3) - 0.5) * 0.2) {
      return lit ? (gully < 0.22 ? LightGrey : White) : (Checker(px, py) ? White : LightGrey);
    }
    if (lit) {
      if (gully < 0.2) return DarkGrey;
      // Scree at the foot.
      if (t > 0.8 + gully * 0.15)
        return StepRamp(px, py, (t - 0.8) * 3, {LightGrey, DarkGrey, Brown});
      return StepRamp(px, py, 0.25 + t * 0.5, {White, LightGrey, DarkGrey});
    }
    if (gully < 0.2) return Black;
    return StepRamp(px, py, 0.35 + t * 0.3, {LightGrey, DarkGrey, Black});
  });
  for (int py = peakY + 1; py < y; ++py) canvas.Set(static_cast<int>(ridgeAt(py)), py, Black);
  // Outlined along the skyline and flanks only: the foot sinks into the ground.
  for (int py = body.Top; py <= body.Bottom - (y - peakY) / 10; ++py) {
    for (int px = body.Left; px <= body.Right; ++px) {
      if (!body.Has(px, py)) continue;
      for (const auto [dx, dy] : {std::array{-1, 0}, {1, 0}, {0, -1}}) {
        if (!body.Has(px + dx, py + dy)) canvas.Set(px + dx, py + dy, Black);
      }
    }
  }
}

Mask HillShape(int x, int y, int halfWidth, int height, int kind) {
  Mask hill;
  switch (kind) {
    case 1:  // a long low ridge, higher at one end
      AddEllipse(hill, x, y, halfWidth, height * 2 / 3);
      AddEllipse(hill, x - halfWidth / 3, y, halfWidth / 2, height);
      break;
    case 2:  // two humps
      AddEllipse(hill, x - halfWidth / 3, y, halfWidth * 2 / 3, height);
      AddEllipse(hill, x + halfWidth / 3, y, halfWidth * 2 / 3, height * 3 / 4);
      break;
    default:  // a round dome
      AddEllipse(hill, x, y, halfWidth, height);
      break;
  }
  for (int py = y + 1; py <= y + height; ++py) {
    for (int px = x - halfWidth - 2; px <= x + halfWidth + 2; ++px) hill.Remove(px, py);
  }
  return hill;
}

void DrawHill(Canvas& canvas, int x, int y, int halfWidth, int height, int kind) {
  const Mask hill = HillShape(x, y, halfWidth, height, kind);
  // Lit on the upper left, in shade on the right, with a checker where the light turns; the
  // slope's foot melts into the meadow.
  Paint(canvas, hill, [=, &canvas](int px, int py) -> uint8_t {
    const double u = double(px - x) / halfWidth, v = double(y - py) / height;
    const double lit = -u * 0.7 + v * 0.6;
    if (v < 0.12 && !Checker(px, py)) return canvas.At(px, py);
    if (lit > 0.75) return LightGreen;
    if (lit > 0.3) return Checker(px, py) ? LightGreen : Green;
    if (lit < -0.45) return Checker(px, py) ? Black : Green;
    return Green;
  });
  EdgeLight(canvas, hill, 0, -1, Black);
  EdgeLight(canvas, hill, -1, 0, Black);
  EdgeLight(canvas, hill, 1, 0, Black);
}
