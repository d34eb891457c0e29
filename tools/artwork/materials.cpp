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

Ink StoneWall() {
  return [](int x, int y) -> uint8_t {
    const int row = y / 4;
    if (y % 4 == 0 || (x + (row % 2) * 3) % 6 == 0) return DarkGrey;
    return LightGrey;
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
