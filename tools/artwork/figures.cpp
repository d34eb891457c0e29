// The figures of the scenes: a hero in armour, and goblins.
#include "figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "noise.h"

namespace {

// Three tones of one material, darkest first.
struct Tones {
  uint8_t Shadow, Base, Light;
};
constexpr Tones Cloth = {Blue, LightBlue, LightCyan};
constexpr Tones Leather = {Red, Brown, Yellow};
constexpr Tones Boots = {Black, Red, Brown};
constexpr Tones Blade = {DarkGrey, LightGrey, White};

// A shape lit from the upper left: a band of light along its upper and left rim, shadow along
// the lower and right, and an outline that is black on the shadow side and the shadow tone on
// the lit side.
void ShadeShape(Canvas& canvas, const Mask& shape, const Tones& tones, int lightWidth = 2,
                int shadowWidth = 3) {
  Paint(canvas, shape, [&](int x, int y) -> uint8_t {
    if (!shape.Has(x + shadowWidth, y) || !shape.Has(x + 1, y + shadowWidth)) return tones.Shadow;
    if (!shape.Has(x - lightWidth, y) || !shape.Has(x, y - lightWidth)) return tones.Light;
    return tones.Base;
  });
  for (int y = shape.Top - 1; y <= shape.Bottom + 1; ++y) {
    for (int x = shape.Left - 1; x <= shape.Right + 1; ++x) {
      if (shape.Has(x, y)) continue;
      const bool lowerRight = shape.Has(x - 1, y) || shape.Has(x, y - 1);
      const bool upperLeft = shape.Has(x + 1, y) || shape.Has(x, y + 1);
      if (lowerRight) {
        canvas.Set(x, y, Black);
      } else if (upperLeft) {
        canvas.Set(x, y, tones.Shadow == Black ? Black : tones.Shadow);
      }
    }
  }
}

// Coordinates of a figure drawn at its size: (dx, dy) from its foot point, dx forwards, dy
// upwards.
struct Frame {
  int X, Y;
  double Size;
  int Facing = 1;  // 1: facing right, -1: facing left
  int Px(double dx) const { return X + Facing * static_cast<int>(std::lround(dx * Size)); }
  int Py(double dy) const { return Y - static_cast<int>(std::lround(dy * Size)); }
  int Len(double v) const { return std::max(1, static_cast<int>(std::lround(v * Size))); }
};

void Limb(Mask& mask, const Frame& f, std::initializer_list<std::array<double, 2>> joints,
          double width) {
  const auto* previous = joints.begin();
  for (const auto* joint = previous + 1; joint != joints.end(); ++joint) {
    AddStroke(mask, f.Px((*previous)[0]), f.Py((*previous)[1]), f.Px((*joint)[0]),
              f.Py((*joint)[1]), f.Len(width));
    previous = joint;
  }
}

Mask Outline(const Frame& f, std::initializer_list<std::array<double, 2>> corners) {
  std::vector<std::array<int, 2>> points;
  for (const auto& c : corners) points.push_back({f.Px(c[0]), f.Py(c[1])});
  Mask mask;
  AddPolygon(mask, points);
  return mask;
}

}  // namespace

void DrawHero(Canvas& canvas, int x, int y, double size) {
  const Frame f{x, y, size};
  // The squashed shadow under his feet.
  Mask shadow;
  AddEllipse(shadow, f.Px(2), y, f.Len(26), f.Len(3));
  Paint(canvas, shadow, [&canvas](int px, int py) -> uint8_t {
    return !Checker(px, py) ? Black : canvas.At(px, py);
  });
  // The back leg takes his weight, the front one steps out towards the foe.
  Mask backLeg;
  Limb(backLeg, f, {{-3, 46}, {-8, 24}, {-12, 6}}, 8);
  ShadeShape(canvas, backLeg, {Black, DarkGrey, LightGrey}, 1, 3);
  Mask backBoot;
  Limb(backBoot, f, {{-12, 12}, {-13, 3}}, 9);
  AddRect(backBoot, f.Px(-18), f.Py(4), f.Px(-5), y);
  ShadeShape(canvas, backBoot, Boots, 1, 2);
  // The cloak falls from his shoulders and swings out behind him.
  const Mask cloak = Outline(f, {{-9, 86},
                                 {8, 86},
                                 {10, 70},
                                 {4, 40},
                                 {-2, 28},
                                 {-7, 22},
                                 {-12, 25},
                                 {-19, 17},
                                 {-24, 21},
                                 {-32, 15},
                                 {-26, 30},
                                 {-24, 48},
                                 {-17, 70}});
  ShadeShape(canvas, cloak, Cloth, 2, 6);
  // The folds hang in shadow.
  for (const auto& fold : {std::array<double, 4>{-12, 76, -20, 26}, {-4, 74, -10, 28}}) {
    Mask crease;
    AddStroke(crease, f.Px(fold[0]), f.Py(fold[1]), f.Px(fold[2]), f.Py(fold[3]), 1);
    for (int py = crease.Top; py <= crease.Bottom; ++py) {
      for (int px = crease.Left; px <= crease.Right; ++px) {
        if (crease.Has(px, py) && cloak.Has(px, py) && cloak.Has(px + 2, py)) {
          canvas.Set(px, py, Cloth.Shadow);
        }
      }
    }
  }
  Mask frontLeg;
  Limb(frontLeg, f, {{4, 46}, {13, 27}, {16, 8}}, 8);
  ShadeShape(canvas, frontLeg, {Black, DarkGrey, LightGrey}, 2, 3);
  Mask frontBoot;
  Limb(frontBoot, f, {{15, 14}, {16, 3}}, 9);
  AddRect(frontBoot, f.Px(11), f.Py(4), f.Px(25), y);
  ShadeShape(canvas, frontBoot, Boots, 2, 2);
  // A leather jerkin shows where the cloak opens, belted at the waist.
  const Mask jerkin = Outline(f, {{-4, 82}, {9, 82}, {12, 62}, {10, 44}, {-2, 42}, {-5, 60}});
  ShadeShape(canvas, jerkin, Leather, 2, 3);
  Mask belt;
  AddRect(belt, f.Px(-4), f.Py(52), f.Px(11), f.Py(49));
  ShadeShape(canvas, belt, {Black, Red, Brown}, 1, 1);
  FillRect(canvas, f.Px(4), f.Py(52), f.Px(6), f.Py(49), Solid(Yellow));
  // The sword arm, raised and bent, the blade on a diagonal above his head.
  Mask arm;
  Limb(arm, f, {{6, 80}, {18, 68}, {25, 78}}, 8);
  ShadeShape(canvas, arm, Cloth, 2, 3);
  Mask blade;
  AddPolygon(
      blade,
      {{f.Px(26), f.Py(84)}, {f.Px(29), f.Py(86)}, {f.Px(54), f.Py(124)}, {f.Px(50), f.Py(122)}});
  ShadeShape(canvas, blade, Blade, 1, 1);
  Mask guard;
  Limb(guard, f, {{20, 84}, {33, 78}}, 3);
  ShadeShape(canvas, guard, {Red, Brown, Yellow}, 1, 1);
  Mask fist;
  AddEllipse(fist, f.Px(25), f.Py(79), f.Len(4), f.Len(3));
  ShadeShape(canvas, fist, Boots, 1, 2);
  Mask pommel;
  AddRound(pommel, f.Px(22), f.Py(74), f.Len(2));
  ShadeShape(canvas, pommel, {Brown, Yellow, White}, 1, 1);
  // The hood, its point falling back, the face within it in deep shade.
  const Mask hood = Outline(
      f, {{-10, 84}, {-13, 96}, {-9, 106}, {0, 111}, {8, 108}, {12, 98}, {11, 86}, {4, 82}});
  ShadeShape(canvas, hood, Cloth, 2, 3);
  Mask face;
  AddPolygon(
      face,
      {{f.Px(3), f.Py(104)}, {f.Px(10), f.Py(100)}, {f.Px(9), f.Py(88)}, {f.Px(3), f.Py(88)}});
  Paint(canvas, face, Solid(Black));
  // Only the line of a cheek and chin catches the light.
  Mask chin;
  AddStroke(chin, f.Px(8), f.Py(96), f.Px(9), f.Py(90), f.Len(2));
  Paint(canvas, chin, Solid(Brown));
}

void DrawHeroFromBehind(Canvas& canvas, int x, int y, double size) {
  const Frame f{x, y, size};
  Mask shadow;
  AddEllipse(shadow, x, y, f.Len(24), f.Len(3));
  Paint(canvas, shadow, [&canvas](int px, int py) -> uint8_t {
    return !Checker(px, py) ? Black : canvas.At(px, py);
  });
  // Legs set apart, the weight on the left one.
  for (const auto& [hip, knee, foot] :
       {std::array<double, 3>{-4, -7, -11}, std::array<double, 3>{4, 8, 10}}) {
    Mask leg;
    Limb(leg, f, {{hip, 44}, {knee, 24}, {foot, 8}}, 8);
    ShadeShape(canvas, leg, {Black, DarkGrey, LightGrey}, 1, 3);
    Mask boot;
    Limb(boot, f, {{foot, 13}, {foot, 3}}, 9);
    AddRect(boot, f.Px(foot - 5), f.Py(4), f.Px(foot + 5), y);
    ShadeShape(canvas, boot, Boots, 1, 2);
  }
  // The raised arm, its sleeve fallen back, the blade straight up into the sky.
  Mask arm;
  Limb(arm, f, {{8, 80}, {17, 96}, {20, 110}}, 8);
  ShadeShape(canvas, arm, Leather, 2, 3);
  Mask blade = Outline(f, {{18.5, 114}, {22.5, 114}, {22, 150}, {20.5, 153}, {19, 150}});
  ShadeShape(canvas, blade, Blade, 2, 1);
  Mask guard;
  Limb(guard, f, {{14, 114}, {27, 114}}, 3);
  ShadeShape(canvas, guard, {Brown, Yellow, White}, 1, 1);
  Mask fist;
  AddEllipse(fist, f.Px(20), f.Py(110), f.Len(4), f.Len(3));
  ShadeShape(canvas, fist, Boots, 1, 2);
  // The cloak covers his back from the shoulders to the knees, its hem ragged.
  const Mask cloak = Outline(f, {{-12, 86},
                                 {11, 86},
                                 {15, 70},
                                 {18, 44},
                                 {21, 31},
                                 {14, 34},
                                 {8, 28},
                                 {1, 33},
                                 {-5, 27},
                                 {-11, 32},
                                 {-19, 28},
                                 {-17, 44},
                                 {-16, 70}});
  ShadeShape(canvas, cloak, Cloth, 3, 6);
  for (const auto& fold : {std::array<double, 4>{-6, 80, -9, 31}, {3, 80, 5, 32}}) {
    Mask crease;
    AddStroke(crease, f.Px(fold[0]), f.Py(fold[1]), f.Px(fold[2]), f.Py(fold[3]), 1);
    for (int py = crease.Top; py <= crease.Bottom; ++py) {
      for (int px = crease.Left; px <= crease.Right; ++px) {
        if (crease.Has(px, py) && cloak.Has(px, py) && cloak.Has(px + 2, py)) {
          canvas.Set(px, py, Cloth.Shadow);
        }
      }
    }
  }
  // The back of the hood, its point falling onto the cloak.
  Mask hood;
  AddEllipse(hood, f.Px(0), f.Py(96), f.Len(10), f.Len(11));
  Join(hood, Outline(f, {{-6, 90}, {6, 90}, {0, 74}}));
  ShadeShape(canvas, hood, Cloth, 3, 4);
}

void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, double size) {
  const Frame f{x, y, size, facingLeft ? -1 : 1};
  constexpr Tones Skin = {DarkGrey, Green, LightGreen};
  constexpr Tones Rags = {Red, Brown, Yellow};
  constexpr Tones Club = {Black, Red, Brown};
  Mask shadow;
  AddEllipse(shadow, x, y, f.Len(14), f.Len(2));
  Paint(canvas, shadow, [&canvas](int px, int py) -> uint8_t {
    return !Checker(px, py) ? Black : canvas.At(px, py);
  });
  // Bandy legs with bare feet, the far one first, and the far arm behind the body.
  for (int side : {-1, 1}) {
    Mask leg;
    Limb(leg, f, {{side * 3.0, 14}, {side * 6.0, 8}, {side * 5.0, 3}}, 4);
    AddEllipse(leg, f.Px(side * 5 + 2), y - f.Len(1), f.Len(4), f.Len(2));
    ShadeShape(canvas, leg, Skin, 1, 2);
  }
  Mask backArm;
  Limb(backArm, f, {{-5, 27}, {-10, 17}}, 4);
  ShadeShape(canvas, backArm, Skin, 1, 2);
  // A ragged tunic with a rope belt.
  const Mask tunic =
      Outline(f, {{-8, 30}, {8, 30}, {11, 12}, {6, 14}, {2, 11}, {-2, 14}, {-6, 11}, {-11, 13}});
  ShadeShape(canvas, tunic, Rags, 2, 3);
  Mask belt;
  AddRect(belt, std::min(f.Px(-9), f.Px(9)), f.Py(19), std::max(f.Px(-9), f.Px(9)), f.Py(18));
  Paint(canvas, belt, Solid(Yellow));
  // The club, raised in the near hand.
  Mask club;
  Limb(club, f, {{12, 20}, {17, 40}}, 3);
  Limb(club, f, {{16, 37}, {18, 46}}, 7);
  ShadeShape(canvas, club, Club, 2, 2);
  for (double knot : {39.0, 44.0})
    FillRect(canvas, f.Px(17), f.Py(knot), f.Px(17) + 1, f.Py(knot), Solid(LightGrey));
  Mask arm;
  Limb(arm, f, {{5, 27}, {12, 21}}, 4);
  ShadeShape(canvas, arm, Skin, 1, 2);
  // The head: long ears, yellow eyes, a wide mouth with two teeth.
  for (int side : {-1, 1}) {
    const Mask ear = Outline(f, {{side * 6.0, 40}, {side * 18.0, 46}, {side * 7.0, 35}});
    ShadeShape(canvas, ear, Skin, 1, 1);
  }
  Mask head;
  AddEllipse(head, f.Px(0), f.Py(37), f.Len(8), f.Len(7));
  ShadeShape(canvas, head, Skin, 2, 3);
  for (int eye : {-1, 4}) {
    const int ex = f.Px(eye), ey = f.Py(39);
    FillRect(canvas, std::min(ex, f.Px(eye + 2)), ey, std::max(ex, f.Px(eye + 2)),
             ey + f.Len(1) - 1, Solid(Yellow));
    canvas.Set(f.Px(eye + 2), ey, Black);
  }
  FillRect(canvas, std::min(f.Px(-1), f.Px(7)), f.Py(33), std::max(f.Px(-1), f.Px(7)), f.Py(33),
           Solid(Black));
  for (int tooth : {1, 5})
    FillRect(canvas, f.Px(tooth), f.Py(33) + 1, f.Px(tooth), f.Py(33) + 2, Solid(White));
}
