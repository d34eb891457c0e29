// The figures of the scenes: a hero in armour, a dragon and goblins.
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

Ink Scales(uint8_t light, uint8_t dark) {
  return [=](int x, int y) -> uint8_t {
    const int row = y / 3;
    if ((x + (row % 2) * 2) % 4 == 0 && y % 3 == 0) return Black;
    return DitherOn(x, y, 5) ? dark : light;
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

void DrawDragon(Canvas& canvas, int x, int y) {
  const Ink hide = Scales(LightRed, Red);
  // The far wing first, then tail, body, near wing, neck and head.
  Shape(canvas,
        {{x - 10, y - 10},
         {x + 40, y - 58},
         {x + 110, y - 64},
         {x + 80, y - 40},
         {x + 96, y - 20},
         {x + 60, y - 18},
         {x + 50, y}},
        Dither(Red, Black, 7));
  Mask tail;
  AddStroke(tail, x + 50, y + 8, x + 110, y + 20, 18);
  AddStroke(tail, x + 110, y + 20, x + 150, y + 6, 12);
  AddStroke(tail, x + 150, y + 6, x + 165, y - 16, 7);
  Blob(canvas, tail, hide, Black);
  Shape(canvas, {{x + 162, y - 16}, {x + 170, y - 30}, {x + 172, y - 14}}, Solid(Yellow));
  Mask body;
  AddEllipse(body, x + 20, y + 8, 54, 26);
  Blob(canvas, body, hide, Black);
  Mask belly;
  AddEllipse(belly, x + 14, y + 22, 40, 10);
  for (int py = belly.Top; py < y + 18; ++py) {
    for (int px = belly.Left; px <= belly.Right; ++px) belly.Remove(px, py);
  }
  Paint(canvas, belly, [](int px, int py) -> uint8_t {
    return py % 4 == 0 ? Brown : (DitherOn(px, py, 4) ? Brown : Yellow);
  });
  for (int leg : {-20, 36}) {
    Shape(canvas,
          {{x + leg - 8, y + 20},
           {x + leg + 8, y + 20},
           {x + leg + 10, y + 44},
           {x + leg - 10, y + 44}},
          hide);
    for (int claw = -9; claw <= 7; claw += 5) {
      Shape(canvas,
            {{x + leg + claw, y + 44}, {x + leg + claw + 3, y + 44}, {x + leg + claw - 1, y + 48}},
            Solid(White));
    }
  }
  Shape(canvas,
        {{x, y - 14},
         {x - 30, y - 70},
         {x - 70, y - 96},
         {x - 40, y - 60},
         {x - 92, y - 84},
         {x - 52, y - 40},
         {x - 100, y - 52},
         {x - 36, y - 16}},
        Dither(Red, LightRed, 4));
  DrawLine(canvas, x - 2, y - 16, x - 70, y - 96, Black);
  DrawLine(canvas, x - 2, y - 16, x - 92, y - 84, Black);
  DrawLine(canvas, x - 2, y - 16, x - 100, y - 52, Black);
  Mask neck;
  AddStroke(neck, x - 24, y - 2, x - 60, y - 26, 22);
  AddStroke(neck, x - 60, y - 26, x - 96, y - 30, 18);
  Blob(canvas, neck, hide, Black);
  // The head, jaws open towards the hero.
  Shape(canvas,
        {{x - 92, y - 44},
         {x - 120, y - 44},
         {x - 150, y - 34},
         {x - 150, y - 28},
         {x - 118, y - 26},
         {x - 96, y - 20}},
        hide);
  Shape(canvas, {{x - 104, y - 22}, {x - 146, y - 18}, {x - 140, y - 12}, {x - 100, y - 12}}, hide);
  for (int tooth = x - 142; tooth <= x - 108; tooth += 6) {
    Shape(canvas, {{tooth, y - 28}, {tooth + 3, y - 28}, {tooth + 1, y - 23}}, Solid(White));
  }
  Shape(canvas, {{x - 100, y - 44}, {x - 92, y - 58}, {x - 108, y - 46}}, Solid(LightGrey));
  Shape(canvas, {{x - 112, y - 44}, {x - 106, y - 56}, {x - 118, y - 44}}, Solid(LightGrey));
  FillEllipse(canvas, x - 116, y - 38, 3, 2, Solid(Yellow));
  canvas.Set(x - 117, y - 38, Black);
  // Fire.
  Mask fire;
  for (int i = 0; i < 7; ++i) {
    AddEllipse(fire, x - 160 - i * 12, y - 22 + i * 4, 8 + i * 2, 5 + i);
  }
  Paint(canvas, fire, [x, y](int px, int py) -> uint8_t {
    const double n = SmoothNoise(px, py, 5, 3);
    if (n > 0.62) return Yellow;
    if (n > 0.4) return DitherOn(px, py, 8) ? Yellow : LightRed;
    return DitherOn(px, py, 6) ? Red : LightRed;
  });
}

void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, int size) {
  const int f = facingLeft ? -size : size;
  for (int side : {-1, 1}) {
    Shape(canvas,
          {{x + side * 6 * size, y - 3 * size},
           {x + side * 16 * size, y - 9 * size},
           {x + side * 7 * size, y + 2 * size}},
          Dither(Green, LightGreen, 6));
  }
  Mask head;
  AddEllipse(head, x, y, 8 * size, 7 * size);
  Blob(
      canvas, head,
      [x](int px, int py) -> uint8_t {
        return px < x - 2 ? (DitherOn(px, py, 8) ? LightGreen : Green) : Green;
      },
      Black);
  for (int eye : {-3, 3}) {
    const int ex = x + eye * size + f;
    FillRect(canvas, ex - size, y - 2 * size, ex + size, y - size, Solid(Yellow));
    FillRect(canvas, ex, y - 2 * size, ex + size - 1, y - size, Solid(LightRed));
  }
  Mask mouth;
  AddRect(mouth, x - 4 * size + f, y + 3 * size, x + 4 * size + f, y + 3 * size + size - 1);
  Paint(canvas, mouth, Solid(Black));
  for (int tooth : {-2, 2}) {
    FillRect(canvas, x + tooth * size + f, y + 3 * size + size, x + tooth * size + f + size - 1,
             y + 4 * size + size - 1, Solid(White));
  }
}
