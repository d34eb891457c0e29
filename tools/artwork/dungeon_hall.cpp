// An empty hall deep under the earth: walls of hewn blocks, arches, torches and a tiled floor.
#include "dungeon_hall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "panel.h"
#include "placement.h"

namespace {

constexpr int HallFloor = 196;    // where the back wall meets the floor
constexpr int CourseHeight = 16;  // each course of blocks, its mortar on the last line
constexpr Point VanishingPoint = {320, 40};

struct Arch {
  int Centre, Half, Top;  // Top: the crown of the opening
};
// Low doorways, so the wall above them runs on unbroken behind the fight window's top.
constexpr Arch Arches[] = {{100, 46, 110}, {320, 60, 114}, {540, 46, 110}};
constexpr Point Torches[] = {{18, 118}, {210, 66}, {430, 66}, {622, 118}};

// Light of the torches at a point, 0 (dark) to 1; screen pixels are taller than wide, so
// distances upwards count more.
double TorchLight(int x, int y, double reach) {
  double light = 0;
  for (const Point& torch : Torches) {
    const double dx = x - torch.X, dy = (y - torch.Y) * PixelAspect;
    light = std::max(light, 1 - std::sqrt(dx * dx + dy * dy) / reach);
  }
  return light;
}

Mask ArchOpening(const Arch& arch) {
  Mask opening;
  const int springing = arch.Top + static_cast<int>(arch.Half / PixelAspect);
  AddRound(opening, arch.Centre, springing, arch.Half);
  AddRect(opening, arch.Centre - arch.Half, springing, arch.Centre + arch.Half, HallFloor - 1);
  return opening;
}

// Pale hewn limestone: each block lit on its upper and left faces, the mortar below and right
// in shadow, now and then a corner chipped off. Close to a torch the face glows warm.
uint8_t Block(int x, int y, int u, int v, int width, int height, double tone, uint32_t chip) {
  const uint8_t mortar = tone > 0.3 ? DarkGrey : Black;
  if (u == width - 1 || v == height - 1) return mortar;
  if ((chip & 3) == 0 && u + v < 2) return mortar;
  if ((chip & 12) == 0 && u == width - 2 && v == height - 2) return mortar;
  if (v == 0 || u == 0) return tone > 0.8 ? Yellow : (tone > 0.45 ? White : LightGrey);
  if (tone > 0.9) return !Checker(x, y) ? Yellow : LightGrey;
  if (tone > 0.35) return LightGrey;
  return tone > 0.2 || !Checker(x, y) ? DarkGrey : Black;
}

// How light the wall is at a point: the torches' glow, fading into the vault and to the sides.
double WallTone(int x, int y) {
  const double vault = std::max(0, 48 - y) * 0.012;
  const double side = std::max(0.0, std::abs(x - 320) - 260.0) * 0.004;
  return 0.48 + TorchLight(x, y, 200) * 0.45 - vault - side;
}

// Blocks of three lengths, laid so that no two rows break at the same places.
struct Course {
  std::vector<int> Breaks;  // the x of each block's left edge, from left of the picture on
};
std::vector<Course> LayCourses() {
  std::vector<Course> courses(HallFloor / CourseHeight + 1);
  for (size_t row = 0; row < courses.size(); ++row) {
    Sequence sequence(static_cast<uint32_t>(90 + row));
    int x = -static_cast<int>(sequence.Below(30));
    while (x < PictureWidth) {
      courses[row].Breaks.push_back(x);
      x += 26 + 8 * sequence.Below(3);
    }
    courses[row].Breaks.push_back(x);
  }
  return courses;
}

void DrawBackWall(Canvas& canvas) {
  const std::vector<Course> courses = LayCourses();
  FillRect(canvas, 0, 0, PictureWidth - 1, HallFloor - 1, [&](int x, int y) -> uint8_t {
    const Course& course = courses[y / CourseHeight];
    const auto next = std::upper_bound(course.Breaks.begin(), course.Breaks.end(), x);
    const int left = *(next - 1), width = *next - left;
    const uint32_t chip = Hash(left, y / CourseHeight, 81);
    const double own = ((chip >> 8) % 100 / 100.0 - 0.5) * 0.12;
    // One tone for the whole face of a block, taken at its middle.
    const double tone = WallTone(left + width / 2, y / CourseHeight * CourseHeight + 8) + own;
    return Block(x, y, x - left, y % CourseHeight, width, CourseHeight, tone, chip);
  });
}

// Each arch: a black passage framed by wedge stones, its joints pointing at the centre.
void DrawArch(Canvas& canvas, const Arch& arch) {
  constexpr int RingWidth = 9;
  const Mask opening = ArchOpening(arch);
  const int springing = arch.Top + static_cast<int>(arch.Half / PixelAspect);
  Mask ring = opening;
  AddRound(ring, arch.Centre, springing, arch.Half + RingWidth);
  AddRect(ring, arch.Centre - arch.Half - RingWidth + 1, springing,
          arch.Centre + arch.Half + RingWidth - 1, HallFloor - 1);
  Paint(canvas, ring, [&](int x, int y) -> uint8_t {
    if (opening.Has(x, y)) return Black;
    const double tone = WallTone(x, y);
    if (y < springing) {
      // Wedge stones along the curve, their joints pointing at its centre; every other wedge
      // a shade lighter, the upper left ones catching the torchlight.
      const double dy = (springing - y) * PixelAspect;
      const double angle = std::atan2(dy, x - arch.Centre) * 180 / 3.14159265;
      const double radius = std::hypot(x - arch.Centre, dy);
      const int wedge = static_cast<int>(angle / 12);
      if (std::fmod(angle, 12.0) < 57.3 / std::max(radius, 1.0)) return DarkGrey;
      if (radius > arch.Half + RingWidth - 0.8) return DarkGrey;
      if (radius < arch.Half + 1.2) return DarkGrey;
      if (radius < arch.Half + 2.2 && angle > 60) return White;
      if (wedge % 2 == 0) return !Checker(x, y) ? White : LightGrey;
      return tone > 0.85 ? White : LightGrey;
    }
    const int u = x < arch.Centre ? x - (arch.Centre - arch.Half - RingWidth + 1)
                                  : x - (arch.Centre + arch.Half + 1);
    return Block(x, y, u, (y - springing) % 12, RingWidth - 1, 12, tone, Hash(u, y / 12, 85));
  });
  // The floor runs on into the dark beyond the opening.
  Mask beyond;
  AddRect(beyond, arch.Centre - arch.Half, HallFloor - 16, arch.Centre + arch.Half, HallFloor - 5);
  Paint(canvas, beyond, [](int x, int y) -> uint8_t {
    return StepRamp(x, y, (y - (HallFloor - 16)) / 12.0, {Black, DarkGrey}, 0.4);
  });
  Mask step;
  AddRect(step, arch.Centre - arch.Half, HallFloor - 4, arch.Centre + arch.Half, HallFloor - 1);
  Paint(canvas, step,
        [](int, int y) -> uint8_t { return y == HallFloor - 4 ? LightGrey : DarkGrey; });
}

// Pale flagstones running to the far wall; near the torches they shine.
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
    if (x == 0 || y == HallFloor) return Black;
    if (across != leftAcross || along != upAlong) return DarkGrey;
    double pool = 0;
    for (const Point& torch : Torches) {
      const double dx = (x - torch.X) / 110.0, dy = (y - HallFloor - 24) / 50.0;
      pool = std::max(pool, 1 - std::sqrt(dx * dx + dy * dy));
    }
    const double own = (PixelNoise(across, along, 82) - 0.5) * 0.24;
    const double front = std::max(0, y - 262) * 0.012 + (y < HallFloor + 4 ? 0.3 : 0.0);
    const double side = std::max(0.0, std::abs(x - 320) - 250.0) * 0.004;
    const double tone =
        0.44 + pool * 0.35 + own + (SmoothNoise(x, y, 9, 86) - 0.5) * 0.08 - front - side;
    tile(x - 2, y, leftAcross, unused);
    tile(x, y - 2, unused, upAlong);
    if (across != leftAcross || along != upAlong) return tone > 0.72 ? White : LightGrey;
    return StepRamp(x, y, tone, {Black, DarkGrey, LightGrey, LightGrey, White}, 0.15);
  });
}

// A worn red runner from the middle arch to the front, its edges running to the vanishing point,
// with a gold border and its right side in shade.
void DrawRunner(Canvas& canvas) {
  const Arch& middle = Arches[1];
  const auto edge = [](int xAtWall, int y) {
    return VanishingPoint.X +
           (xAtWall - VanishingPoint.X) * (y - VanishingPoint.Y) / (HallFloor - VanishingPoint.Y);
  };
  const int left = middle.Centre - 26, right = middle.Centre + 26;
  Mask runner;
  AddPolygon(runner, {{left, HallFloor + 1},
                      {right + 1, HallFloor + 1},
                      {edge(right, PanelTop) + 1, PanelTop},
                      {edge(left, PanelTop), PanelTop}});
  Paint(canvas, runner, [&](int x, int y) -> uint8_t {
    const double across = double(x - edge(left, y)) / std::max(1, edge(right, y) - edge(left, y));
    const int border = 1 + (y - HallFloor) / 40;
    const int fromLeft = x - edge(left, y), fromRight = edge(right, y) - x;
    if (fromLeft <= border || fromRight <= border) return Brown;
    if (fromLeft <= border + 1 || fromRight <= border + 1) return Yellow;
    // Worn thin where many have walked.
    if (SmoothNoise(x, static_cast<int>(y * PixelAspect), 10, 87) > 0.68) {
      return Checker(x, y) ? Red : Brown;
    }
    if (across > 0.72) return Checker(x, y) ? Red : Magenta;
    return Red;
  });
  Outline(canvas, runner, Black);
}

void DrawTorch(Canvas& canvas, int x, int y) {
  Mask bracket;
  AddRect(bracket, x - 2, y, x + 2, y + 14);
  AddRect(bracket, x - 4, y + 2, x + 4, y + 3);
  Blob(canvas, bracket, Solid(Brown), Black);
  EdgeLight(canvas, bracket, 1, 0, Red);
  // A warm glow on the stones, thinning out around the flame.
  Mask glow;
  AddEllipse(glow, x, y - 6, 22, 17);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      if (!glow.Has(px, py) || bracket.Has(px, py)) continue;
      const double dx = (px - x) / 22.0, dy = (py - y + 6) / 17.0;
      const double light = 1 - std::sqrt(dx * dx + dy * dy);
      if (canvas.At(px, py) == Black || light < 0.2 || Checker(px, py)) continue;
      canvas.Set(px, py, light > 0.55 ? Yellow : Brown);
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
        return LightRed;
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
  DrawRunner(canvas);
  for (const Point& torch : Torches) DrawTorch(canvas, torch.X, torch.Y);
  DrawChain(canvas, 172, 0, 120);
  DrawChain(canvas, 470, 0, 80);
  DrawBones(canvas, 250, 272);
  DrawBones(canvas, 470, 262);
  DrawRubble(canvas, 590, 276, 83);
  DrawRubble(canvas, 180, 268, 84);
}
