// An empty hall deep under the earth: walls of hewn blocks, arches, torches and a tiled floor.
#include "dungeon_hall.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "panel.h"
#include "placement.h"

namespace {

constexpr int HallFloor = 196;  // where the back wall meets the floor
constexpr int BlockWidth = 32, BlockHeight = 16;
constexpr Point VanishingPoint = {320, 40};

struct Arch {
  int Centre, Half, Top;  // Top: the crown of the opening
};
constexpr Arch Arches[] = {{100, 50, 48}, {320, 62, 36}, {540, 50, 48}};
constexpr Point Torches[] = {{18, 118}, {210, 66}, {430, 66}, {622, 118}};

// Light of the torches at a point, 0 (dark) to 1; screen pixels are taller than wide, so
// distances upwards count more.
double TorchLight(int x, int y, double reach) {
  double light = 0;
  for (const Point& torch : Torches) {
    const double dx = x - torch.X, dy = (y - torch.Y) * 1.37;
    light = std::max(light, 1 - std::sqrt(dx * dx + dy * dy) / reach);
  }
  return light;
}

Mask ArchOpening(const Arch& arch) {
  Mask opening;
  AddEllipse(opening, arch.Centre, arch.Top + arch.Half, arch.Half, arch.Half);
  AddRect(opening, arch.Centre - arch.Half, arch.Top + arch.Half, arch.Centre + arch.Half,
          HallFloor - 1);
  return opening;
}

// Hewn blocks: the upper and left faces catch the light, the mortar below and right is black.
uint8_t Block(int x, int y, int u, int v, int width, int height, double tone) {
  if (u == width - 1 || v == height - 1) return Black;
  if (u == 0 || v == 0) return tone > 0.3 ? (tone > 0.8 ? White : LightGrey) : DarkGrey;
  return Ramp(x, y, tone, {Black, DarkGrey, LightGrey});
}

void DrawBackWall(Canvas& canvas) {
  FillRect(canvas, 0, 0, PictureWidth - 1, HallFloor - 1, [](int x, int y) -> uint8_t {
    const int row = y / BlockHeight;
    const int shifted = x + (row % 2) * (BlockWidth / 2);
    const double own = (PixelNoise(shifted / BlockWidth, row, 81) - 0.5) * 0.16;
    // The vault above the torches is lost in darkness.
    const double tone = 0.22 + own + TorchLight(x, y, 150) * 0.62 - std::max(0, 30 - y) * 0.008;
    return Block(x, y, shifted % BlockWidth, y % BlockHeight, BlockWidth, BlockHeight, tone);
  });
}

// Each arch: a black passage with the faint glimmer of a far wall, framed by wedge stones.
void DrawArch(Canvas& canvas, const Arch& arch) {
  const Mask opening = ArchOpening(arch);
  Mask ring = opening;
  Grow(ring, 10);
  const int springing = arch.Top + arch.Half;
  Paint(canvas, ring, [&](int x, int y) -> uint8_t {
    if (opening.Has(x, y)) return Black;
    const double tone = 0.34 + TorchLight(x, y, 150) * 0.6;
    if (y < springing) {
      // Wedge stones along the curve, their joints pointing at its centre.
      const double angle = std::atan2(springing - y, x - arch.Centre) * 180 / 3.14159265;
      const double radius = std::hypot(x - arch.Centre, springing - y);
      const int wedge = static_cast<int>(angle / 15);
      const bool joint = std::fmod(angle, 15.0) < 57.3 / std::max(radius, 1.0);
      if (joint) return Black;
      if (radius > arch.Half + 9) return Black;
      if (radius > arch.Half + 8 || radius < arch.Half + 1) return LightGrey;
      return Ramp(x, y, tone + (wedge % 2) * 0.08, {Black, DarkGrey, LightGrey});
    }
    const int u =
        x < arch.Centre ? x - (arch.Centre - arch.Half - 10) : x - (arch.Centre + arch.Half);
    return Block(x, y, u, (y - springing) % 12, 10, 12, tone);
  });
  // The floor runs on into the dark beyond the opening.
  Mask beyond;
  AddRect(beyond, arch.Centre - arch.Half, HallFloor - 24, arch.Centre + arch.Half, HallFloor - 5);
  Paint(canvas, beyond, [](int x, int y) -> uint8_t {
    return DitherOn(x, y, (y - (HallFloor - 24)) / 4) ? DarkGrey : Black;
  });
  Mask step;
  AddRect(step, arch.Centre - arch.Half, HallFloor - 4, arch.Centre + arch.Half, HallFloor - 1);
  Paint(canvas, step, [](int x, int y) -> uint8_t {
    return y == HallFloor - 4 ? LightGrey : (DitherOn(x, y, 6) ? DarkGrey : Black);
  });
}

// Flagstones running to the far wall; near the torches they shine.
void DrawFloor(Canvas& canvas) {
  const auto tile = [](int x, int y, int& across, int& along) {
    const double depth = y - VanishingPoint.Y;
    across = static_cast<int>(std::floor((x - VanishingPoint.X) * 5.0 / depth));
    along = static_cast<int>(std::floor(2400.0 / depth));
  };
  FillRect(canvas, 0, HallFloor, PictureWidth - 1, PanelTop - 1, [&tile](int x, int y) -> uint8_t {
    int across = 0, along = 0, leftAcross = 0, upAlong = 0, unused = 0;
    tile(x, y, across, along);
    tile(x - 1, y, leftAcross, unused);
    tile(x, y - 1, unused, upAlong);
    if (across != leftAcross || along != upAlong) return Black;
    const double nearness = double(y - HallFloor) / (PanelTop - HallFloor);
    double pool = 0;
    for (const Point& torch : Torches) {
      const double dx = (x - torch.X) / 90.0, dy = (y - HallFloor - 24) / 40.0;
      pool = std::max(pool, 1 - std::sqrt(dx * dx + dy * dy));
    }
    const double own = (PixelNoise(across, along, 82) - 0.5) * 0.3;
    const double tone = 0.18 + nearness * 0.2 + pool * 0.45 + own;
    if (x == 0 || y == HallFloor) return Black;
    tile(x - 2, y, leftAcross, unused);
    tile(x, y - 2, unused, upAlong);
    if (across != leftAcross || along != upAlong) return tone > 0.4 ? LightGrey : DarkGrey;
    return Ramp(x, y, tone, {Black, DarkGrey, LightGrey});
  });
}

void DrawTorch(Canvas& canvas, int x, int y) {
  Mask bracket;
  AddRect(bracket, x - 2, y, x + 2, y + 14);
  AddRect(bracket, x - 4, y + 2, x + 4, y + 3);
  Blob(canvas, bracket, Dither(Brown, Black, 6), Black);
  // A warm glow on the stones, thinning out around the flame.
  Mask glow;
  AddEllipse(glow, x, y - 6, 22, 17);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      if (!glow.Has(px, py) || bracket.Has(px, py)) continue;
      const double dx = (px - x) / 22.0, dy = (py - y + 6) / 17.0;
      const int level = static_cast<int>((1 - std::sqrt(dx * dx + dy * dy)) * 14);
      if (canvas.At(px, py) != Black && DitherOn(px, py, level)) {
        canvas.Set(px, py, level > 7 ? Yellow : Brown);
      }
    }
  }
  Mask flame;
  AddEllipse(flame, x, y - 4, 5, 6);
  AddPolygon(flame, {{x - 4, y - 6}, {x + 1, y - 20}, {x + 4, y - 6}});
  Blob(
      canvas, flame,
      [x, y](int px, int py) -> uint8_t {
        if (py > y - 7 && px > x - 3 && px < x + 3) return White;
        if (py > y - 12 && px > x - 4 && px < x + 4) return Yellow;
        return DitherOn(px, py, 9) ? LightRed : Yellow;
      },
      Red);
}

void DrawChain(Canvas& canvas, int x, int top, int bottom) {
  for (int y = top; y < bottom; y += 5) {
    const bool across = (y - top) / 5 % 2 == 1;
    Mask link;
    if (across) {
      AddRect(link, x - 1, y, x + 1, y + 4);
    } else {
      AddRect(link, x - 2, y, x + 2, y + 4);
      link.Remove(x, y + 1);
      link.Remove(x, y + 2);
      link.Remove(x, y + 3);
    }
    Blob(canvas, link, Solid(LightGrey), Black);
  }
  Mask shackle;
  AddEllipse(shackle, x, bottom + 4, 5, 4);
  Blob(canvas, shackle, Solid(DarkGrey), Black);
  FillEllipse(canvas, x, bottom + 4, 3, 2, Solid(Black));
}

void DrawBones(Canvas& canvas, int x, int y) {
  DrawThickLine(canvas, x - 8, y, x + 8, y - 3, 3, LightGrey);
  DrawThickLine(canvas, x - 8, y - 1, x + 8, y - 4, 1, White);
  FillEllipse(canvas, x - 9, y, 2, 2, Solid(White));
  FillEllipse(canvas, x + 9, y - 3, 2, 2, Solid(White));
  Mask skull;
  AddEllipse(skull, x + 19, y - 4, 6, 5);
  AddRect(skull, x + 16, y - 2, x + 22, y + 2);
  Blob(
      canvas, skull, [x](int px, int) -> uint8_t { return px > x + 21 ? LightGrey : White; },
      Black);
  FillRect(canvas, x + 16, y - 5, x + 17, y - 4, Solid(Black));
  FillRect(canvas, x + 20, y - 5, x + 21, y - 4, Solid(Black));
  canvas.Set(x + 17, y + 1, Black);
  canvas.Set(x + 19, y + 1, Black);
  canvas.Set(x + 21, y + 1, Black);
}

// Broken stones fallen from the vault.
void DrawRubble(Canvas& canvas, int x, int y, uint32_t seed) {
  for (int i = 0; i < 5; ++i) {
    const uint32_t h = Hash(i, 0, seed);
    const int px = x + static_cast<int>(h % 30) - 15, py = y + static_cast<int>((h >> 8) % 6);
    const int r = 2 + static_cast<int>((h >> 16) % 4);
    Mask stone;
    AddPolygon(stone, {{px - r, py}, {px - r / 2, py - r}, {px + r, py - r + 1}, {px + r, py}});
    Blob(canvas, stone, Solid(DarkGrey), Black);
    EdgeLight(canvas, stone, 0, -1, LightGrey);
  }
}

}  // namespace

void DrawDungeonHall(Canvas& canvas) {
  DrawBackWall(canvas);
  for (const Arch& arch : Arches) DrawArch(canvas, arch);
  DrawFloor(canvas);
  for (const Point& torch : Torches) DrawTorch(canvas, torch.X, torch.Y);
  DrawChain(canvas, 172, 0, 120);
  DrawChain(canvas, 470, 0, 88);
  DrawBones(canvas, 250, 272);
  DrawBones(canvas, 470, 262);
  DrawRubble(canvas, 590, 276, 83);
  DrawRubble(canvas, 180, 268, 84);
}
