// The figures of the scenes: a hero in armour, and goblins.
#include "figures.h"

#include <cmath>

#include "noise.h"

namespace {

// Metal lit from the upper left.
Ink Steel(int cx) {
  return [cx](int x, int y) -> uint8_t {
    if (x < cx - 3) return DitherOn(x, y, 10) ? White : LightGrey;
    if (x > cx + 4) return DitherOn(x, y, 8) ? DarkGrey : LightGrey;
    return LightGrey;
  };
}

void Shape(Canvas& canvas, std::initializer_list<std::array<int, 2>> corners, const Ink& ink) {
  Mask mask;
  AddPolygon(mask, corners);
  Blob(canvas, mask, ink, Black);
}

}  // namespace

void DrawKnight(Canvas& canvas, int x, int y) {
  // The cape falls behind him.
  Shape(canvas,
        {{x - 12, y - 74}, {x + 4, y - 74}, {x - 8, y - 18}, {x - 30, y - 12}, {x - 24, y - 44}},
        Dither(Red, Black, 4));
  // Legs and boots.
  for (int leg : {-7, 6}) {
    Shape(
        canvas,
        {{x + leg - 4, y - 42}, {x + leg + 4, y - 42}, {x + leg + 3, y - 7}, {x + leg - 3, y - 7}},
        Steel(x + leg));
    Shape(canvas, {{x + leg - 4, y - 8}, {x + leg + 3, y - 8}, {x + leg + 7, y}, {x + leg - 4, y}},
          Dither(Brown, Black, 6));
  }
  // Body in mail, with a red coat over it.
  Shape(canvas, {{x - 13, y - 44}, {x + 13, y - 44}, {x + 17, y - 76}, {x - 17, y - 76}},
        Dither(LightGrey, DarkGrey, 8));
  Shape(canvas, {{x - 9, y - 40}, {x + 9, y - 40}, {x + 11, y - 74}, {x - 11, y - 74}}, Solid(Red));
  FillRect(canvas, x - 1, y - 70, x + 1, y - 48, Solid(Yellow));
  FillRect(canvas, x - 7, y - 63, x + 7, y - 61, Solid(Yellow));
  Mask belt;
  AddRect(belt, x - 13, y - 45, x + 13, y - 42);
  Blob(canvas, belt, Solid(Brown), Black);
  FillRect(canvas, x - 1, y - 45, x + 2, y - 42, Solid(Yellow));
  // Helmet with visor and plume.
  Mask plume;
  AddStroke(plume, x, y - 98, x - 8, y - 104, 5);
  AddStroke(plume, x - 8, y - 104, x - 18, y - 96, 4);
  Blob(canvas, plume, Dither(LightRed, Red, 6), Black);
  Mask helmet;
  AddEllipse(helmet, x + 1, y - 87, 10, 11);
  AddRect(helmet, x - 8, y - 86, x + 10, y - 77);
  Blob(canvas, helmet, Steel(x), Black);
  FillRect(canvas, x + 1, y - 89, x + 10, y - 88, Solid(Black));
  for (int hole = y - 84; hole <= y - 80; hole += 2) canvas.Set(x + 7, hole, Black);
  // The sword arm, raised.
  Mask arm;
  AddStroke(arm, x + 12, y - 72, x + 24, y - 58, 7);
  Blob(canvas, arm, Steel(x + 18), Black);
  Mask blade;
  AddPolygon(blade, {{x + 26, y - 64}, {x + 29, y - 66}, {x + 56, y - 112}, {x + 52, y - 111}});
  Blob(
      canvas, blade, [x](int px, int) -> uint8_t { return px < x + 41 ? White : LightGrey; },
      Black);
  Mask guard;
  AddStroke(guard, x + 20, y - 66, x + 33, y - 59, 4);
  Blob(canvas, guard, Solid(Yellow), Black);
  FillEllipse(canvas, x + 25, y - 58, 3, 3, Solid(Brown));
  // The shield before him, with a rune of gold.
  Mask shield;
  AddPolygon(
      shield,
      {{x - 20, y - 74}, {x + 6, y - 74}, {x + 6, y - 52}, {x - 7, y - 36}, {x - 20, y - 52}});
  Blob(canvas, shield, Dither(Blue, LightBlue, 5), Black);
  EdgeLight(canvas, shield, -1, 0, LightBlue);
  DrawThickLine(canvas, x - 7, y - 70, x - 7, y - 44, 3, Yellow);
  DrawThickLine(canvas, x - 7, y - 62, x - 14, y - 68, 2, Yellow);
  DrawThickLine(canvas, x - 7, y - 62, x, y - 68, 2, Yellow);
}

void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, double size) {
  const int f = facingLeft ? -1 : 1;
  const auto at = [size](double v) { return static_cast<int>(std::lround(v * size)); };
  const Ink skin = [x, f](int px, int py) -> uint8_t {
    return (px - x) * f > 2 ? Green : (DitherOn(px, py, 6) ? LightGreen : Green);
  };
  // Bandy legs with bare feet, the far one first.
  for (int side : {1, -1}) {
    Mask leg;
    AddStroke(leg, x + side * at(4), y - at(14), x + side * at(5), y - at(3), std::max(2, at(4)));
    Blob(canvas, leg, side > 0 ? Solid(Green) : skin, Black);
    Mask foot;
    AddEllipse(foot, x + side * at(5) + f * at(2), y - at(2), std::max(2, at(4)),
               std::max(1, at(2)));
    Blob(canvas, foot, Solid(Green), Black);
  }
  // The far arm hangs behind the body.
  Mask backArm;
  AddStroke(backArm, x - f * at(5), y - at(27), x - f * at(10), y - at(16), std::max(2, at(4)));
  Blob(canvas, backArm, Solid(Green), Black);
  // A ragged tunic with a rope belt.
  Mask tunic;
  AddPolygon(tunic, {{x - at(8), y - at(30)},
                     {x + at(8), y - at(30)},
                     {x + at(11), y - at(12)},
                     {x + at(5), y - at(14)},
                     {x, y - at(11)},
                     {x - at(5), y - at(14)},
                     {x - at(11), y - at(12)}});
  Blob(
      canvas, tunic,
      [x, f](int px, int py) -> uint8_t {
        if ((px - x) * f > 3) return DitherOn(px, py, 6) ? Black : Brown;
        return DitherOn(px, py, 3) ? Red : Brown;
      },
      Black);
  FillRect(canvas, x - at(9), y - at(19), x + at(9), y - at(18), Solid(Yellow));
  // The club, raised in the near hand.
  Mask club;
  AddStroke(club, x + f * at(12), y - at(20), x + f * at(17), y - at(42), std::max(2, at(3)));
  AddStroke(club, x + f * at(16), y - at(36), x + f * at(18), y - at(46), std::max(3, at(7)));
  Blob(
      canvas, club, [](int px, int py) -> uint8_t { return DitherOn(px, py, 5) ? Black : Brown; },
      Black);
  for (int knot : {38, 43}) canvas.Set(x + f * at(17), y - at(knot), White);
  Mask arm;
  AddStroke(arm, x + f * at(5), y - at(27), x + f * at(12), y - at(21), std::max(2, at(4)));
  Blob(canvas, arm, skin, Black);
  // The head: long ears, yellow eyes, a wide mouth with two teeth.
  const int hy = y - at(37);
  for (int side : {-1, 1}) {
    Mask ear;
    AddPolygon(ear, {{x + side * at(6), hy - at(3)},
                     {x + side * at(17), hy - at(9)},
                     {x + side * at(7), hy + at(2)}});
    Blob(canvas, ear, side == f ? Solid(Green) : skin, Black);
  }
  Mask head;
  AddEllipse(head, x, hy, at(8), at(7));
  Blob(canvas, head, skin, Black);
  for (int eye : {-3, 3}) {
    const int ex = x + at(eye) + f * at(2);
    FillRect(canvas, ex - std::max(1, at(1)), hy - at(2), ex, hy - at(1), Solid(Yellow));
    canvas.Set(ex, hy - at(1), Black);
  }
  FillRect(canvas, x - at(3) + f * at(2), hy + at(3), x + at(4) + f * at(2), hy + at(3),
           Solid(Black));
  for (int tooth : {-2, 2}) canvas.Set(x + at(tooth) + f * at(2), hy + at(4), White);
}
