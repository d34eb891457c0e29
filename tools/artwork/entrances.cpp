// The ways into the wild places: caves, gates and a stair down.
#include "entrances.h"

#include <string_view>

#include "materials.h"
#include "sprite.h"

namespace {

// Paints each kind of entrance from plain shapes around (x, y), the middle of its foot.
// DrawEntrance picks the painter, and both caves share one with a flag for the fire. Later shapes
// cover earlier ones, so the order inside a painter matters. EntranceReach states the extents by
// hand, so a painter that grows needs its numbers raised there too.
constexpr std::string_view Skull[] = {
    ".00000.", "0FFFFF0", "0F0F0F0", "0FFFFF0", ".0F0F0.", "..000..",
};

// The ellipse is centred on the rectangle's top row, which puts the crown at y - height. With half
// 7 and height 16 the straight sides start at y - 9 and the crown is at y - 16. The height must
// not be less than half.
void Opening(Canvas& canvas, int x, int y, int half, int height, const Ink& inside) {
  Mask hole;
  AddRect(hole, x - half, y - height + half, x + half, y);
  AddEllipse(hole, x, y - height + half, half, half);
  Blob(canvas, hole, inside, Black);
}

void DrawCave(Canvas& canvas, int x, int y, bool fire) {
  Mask rock;
  AddPolygon(rock, {{x - 24, y + 1},
                    {x - 20, y - 14},
                    {x - 11, y - 25},
                    {x - 2, y - 28},
                    {x + 9, y - 24},
                    {x + 19, y - 15},
                    {x + 25, y + 1}});
  Blob(
      canvas, rock,
      [x, y](int px, int py) -> uint8_t {
        // Falls by one per pixel to the right and by half per pixel below the peak row, y - 28. At
        // (x - 11, y - 25) it is 11 - 1 = 10, the bright face; at (x + 9, y - 24) it is -9 - 2 =
        // -11, the dark one.
        const int lit = (x - px) + (y - 28 - py) / 2;
        if (lit > 6) return DitherOn(px, py, 9) ? White : LightGrey;
        if (lit > -4) return DitherOn(px, py, 5) ? LightGrey : DarkGrey;
        return DitherOn(px, py, 5) ? Black : DarkGrey;
      },
      Black);
  DrawLine(canvas, x - 14, y - 17, x - 8, y - 21, DarkGrey);
  DrawLine(canvas, x + 8, y - 19, x + 14, y - 12, Black);
  if (fire) {
    Opening(canvas, x, y, 7, 16, [y](int px, int py) -> uint8_t {
      if (py > y - 4) return DitherOn(px, py, 8) ? Yellow : LightRed;
      if (py > y - 8) return DitherOn(px, py, 6) ? LightRed : Red;
      return DitherOn(px, py, 3) ? Red : Black;
    });
  } else {
    Opening(canvas, x, y, 7, 16, Solid(Black));
    // The timbers of a mine and its rails.
    Wall(canvas, x - 9, y - 15, x - 7, y, Solid(Brown));
    Wall(canvas, x + 7, y - 15, x + 9, y, Solid(Brown));
    Wall(canvas, x - 11, y - 17, x + 11, y - 15, Solid(Brown));
    DrawLine(canvas, x - 3, y - 6, x - 3, y, DarkGrey);
    DrawLine(canvas, x + 3, y - 6, x + 3, y, DarkGrey);
    // Ties at y - 5, y - 3 and y - 1, drawn after the rails so they cross over them.
    for (int ry = y - 5; ry <= y; ry += 2) DrawLine(canvas, x - 4, ry, x + 4, ry, Brown);
  }
}

void DrawCryptGate(Canvas& canvas, int x, int y) {
  Wall(canvas, x - 26, y - 11, x + 26, y, StoneWall());
  for (int side : {-1, 1}) {
    Wall(canvas, x + side * 11 - 3, y - 22, x + side * 11 + 3, y, StoneWall());
    Mask ball;
    AddEllipse(ball, x + side * 11, y - 25, 3, 2);
    Blob(canvas, ball, Solid(LightGrey), Black);
  }
  Mask gate;
  AddRect(gate, x - 7, y - 16, x + 7, y);
  AddEllipse(gate, x, y - 16, 7, 4);
  Blob(
      canvas, gate,
      [](int px, int py) -> uint8_t {
        // Bars are counted from the picture's left edge, not from x, so their place within the
        // gate shifts with x.
        if (px % 3 == 0) return Black;
        return DitherOn(px, py, 4) ? DarkGrey : Black;
      },
      Black);
  DrawLine(canvas, x - 7, y - 9, x + 7, y - 9, DarkGrey);
  DrawSprite(canvas, x - 3, y - 26, Skull);
}

void DrawMarshGate(Canvas& canvas, int x, int y) {
  for (int stake = x - 26; stake <= x + 24; stake += 4) {
    if (stake > x - 10 && stake < x + 8) continue;
    // Neighbouring stakes differ by one in stake / 4, so the heights repeat 14, 15, 16: stakes at
    // 74, 78 and 82 give 18, 19 and 20.
    const int height = 14 + (stake / 4) % 3;
    Mask post;
    AddPolygon(post, {{stake, y},
                      {stake, y - height},
                      {stake + 1, y - height - 2},
                      {stake + 3, y - height},
                      {stake + 3, y}});
    Blob(canvas, post, Dither(Brown, Black, 4), Black);
  }
  for (int side : {-1, 1})
    Wall(canvas, x + side * 9 - 1, y - 22, x + side * 9 + 2, y, Solid(Brown));
  Wall(canvas, x - 12, y - 24, x + 13, y - 21, Solid(Brown));
  Mask inside;
  AddRect(inside, x - 7, y - 20, x + 7, y);
  Paint(canvas, inside,
        [](int px, int py) -> uint8_t { return DitherOn(px, py, 6) ? Green : Black; });
  // Moss hanging from the lintel.
  for (int m = x - 10; m <= x + 10; m += 3)
    DrawLine(canvas, m, y - 20, m, y - 18 - (m % 2), LightGreen);
}

void DrawStair(Canvas& canvas, int x, int y) {
  Mask frame;
  AddRect(frame, x - 12, y - 24, x + 12, y);
  Blob(canvas, frame, StoneWall(), Black);
  // The steps go down away from the viewer, darker with every step.
  for (int step = 0; step < 5; ++step) {
    // Each band is four rows high and stands on the one before, one pixel narrower on either side:
    // step 0 covers y - 5 to y - 2, step 4 covers y - 21 to y - 18.
    const int bottom = y - 2 - step * 4;
    const uint8_t tread = step < 2 ? LightGrey : (step < 4 ? DarkGrey : Black);
    Mask band;
    AddRect(band, x - 9 + step, bottom - 3, x + 9 - step, bottom);
    Paint(canvas, band, Solid(tread));
    DrawLine(canvas, x - 9 + step, bottom - 3, x + 9 - step, bottom - 3, Black);
  }
  DrawBrokenColumn(canvas, x - 17, y, 22, 3);
  DrawBrokenColumn(canvas, x + 17, y, 16, 4);
}

}  // namespace

Reach EntranceReach(Entrance entrance) {
  switch (entrance) {
    case Entrance::FireCave:
    case Entrance::MineCave:
      // Left, up, right and down. The rock spans 24 left, 28 up and 25 right, so two pixels are
      // spare on those sides.
      return {26, 30, 27, 2};
    case Entrance::CryptGate:
    case Entrance::MarshGate:
      return {28, 28, 28, 2};
    case Entrance::Stair:
      return {24, 26, 25, 2};
  }
  return {0, 0, 0, 0};
}

void DrawEntrance(Canvas& canvas, Entrance entrance, int x, int y) {
  switch (entrance) {
    case Entrance::FireCave:
      DrawCave(canvas, x, y, true);
      break;
    case Entrance::MineCave:
      DrawCave(canvas, x, y, false);
      break;
    case Entrance::CryptGate:
      DrawCryptGate(canvas, x, y);
      break;
    case Entrance::MarshGate:
      DrawMarshGate(canvas, x, y);
      break;
    case Entrance::Stair:
      DrawStair(canvas, x, y);
      break;
  }
}
