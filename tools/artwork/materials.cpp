// What buildings and gates are made of: walls, planks and roof tiles.
#include "materials.h"

#include "noise.h"

Ink TimberFrame(int left, int top) {
  return [=](int x, int y) -> uint8_t {
    const int dx = x - left, dy = y - top;
    if (dy % 9 == 0 || dx % 10 == 0) return Brown;
    if (dx % 10 == dy % 9) return Brown;
    // The plaster greys a little under each beam.
    return dy % 9 == 1 ? LightGrey : White;
  };
}

// Courses of stone four pixels high; the stones are of uneven length, each row's joints offset
// from the last, and now and then a stone in a darker shade.
Ink StoneWall() {
  return [](int x, int y) -> uint8_t {
    const int row = y / 4;
    if (y % 4 == 0) return DarkGrey;
    const int shift = static_cast<int>(Hash(row, 1, 9) % 6);
    const auto joint = [row, shift](int c) {
      return c * 6 - shift + static_cast<int>(Hash(c, row, 9) % 3) - 1;
    };
    int column = (x + shift) / 6;
    if (joint(column) > x) --column;
    if (joint(column + 1) <= x) ++column;
    if (x == joint(column)) return DarkGrey;
    return Hash(column, row, 10) % 7 == 0 && Checker(x, y) ? DarkGrey : LightGrey;
  };
}

Ink Planks(uint8_t light, uint8_t dark) {
  return [=](int x, int y) -> uint8_t {
    // Boards three pixels wide, a dark joint between each two, a knot now and then.
    if (x % 3 == 0) return dark;
    return (Hash(x / 3, y / 5, 7) % 11 == 0 && y % 5 < 2) ? dark : light;
  };
}

// Rows of tiles, the lower edge of each row and the joints in the dark tone.
Ink Tiles(uint8_t light, uint8_t dark) {
  return [=](int x, int y) -> uint8_t {
    if (y % 3 == 0) return dark;
    if ((x + (y / 3) * 2) % 5 == 0) return dark;
    return light;
  };
}

void Wall(Canvas& canvas, int left, int top, int right, int bottom, const Ink& ink) {
  Mask wall;
  AddRect(wall, left, top, right, bottom);
  Blob(canvas, wall, ink, Black);
}
