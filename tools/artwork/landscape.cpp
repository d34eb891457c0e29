// The land around the paths of each map: its name and its roads.
#include "landscape.h"

#include "core/board_data.h"
#include "noise.h"

namespace {

// Packed earth with pebbles lying about: each pebble two pixels, lit on top, shaded below.
Ink DirtRoad() {
  return [](int x, int y) -> uint8_t {
    // All pixels of a 4 by 3 cell share one hash, so they agree on whether a pebble lies there and
    // where.
    const uint32_t cell = Hash(x / 4, y / 3, 5);
    if (cell % 100 < 9) {
      // The hash shifts the pebble 0 to 2 pixels right and 0 or 1 down, which hides the grid. With
      // a shift of 2, u ends at 1, so the shaded row loses its second pixel at the cell's edge.
      const int u = x % 4 - static_cast<int>((cell >> 8) % 3),
                v = y % 3 - static_cast<int>((cell >> 10) % 2);
      if (v == 0 && (u == 0 || u == 1)) return Yellow;
      if (v == 1 && (u == 1 || u == 2)) return DarkGrey;
    }
    return Brown;
  };
}

// Loose stones on the ground, each two or three pixels, lying at random within small cells.
Ink Gravel(uint8_t ground, uint8_t stones) {
  // Captured by value, because the ink lives on in the LandStyle after this call has returned.
  return [=](int x, int y) -> uint8_t {
    const uint32_t cell = Hash(x / 4, y / 3, 6);
    if (cell % 100 >= 34) return ground;
    const int u = x % 4 - static_cast<int>((cell >> 8) % 3),
              v = y % 3 - static_cast<int>((cell >> 10) % 2);
    const bool big = (cell >> 12) % 2 == 0;
    return (v == 0 && (u == 0 || u == 1)) || (big && v == 1 && u == 1) ? stones : ground;
  };
}

}  // namespace

LandStyle StyleOf(int map) {
  switch (map) {
    case 1:
      return {"Feuerinsel", {DirtRoad(), Black}, {500, 30}};
    case 2:
      return {"Grünmark", {DirtRoad(), Black}, {110, 28}};
    case 3:
      return {"Hügelland", {DirtRoad(), Black}, {470, 28}};
    case 4:
      return {"Dunkelwald", {DirtRoad(), Black}, {262, 26}};
    case 5:
      return {"Küstenland", {DirtRoad(), Black}, {300, 40}};
    case 6:
      return {"Felsengebirge", {Gravel(Brown, LightGrey), Black}, {200, 30}};
    case 7:
      return {"Nebelsumpf", {Gravel(Brown, Black), Black}, {110, 270}};
    case 8:
      return {"Zwergenminen", {Gravel(Brown, DarkGrey), Black}, {200, 270}};
    case 9:
      return {"Alte Ruinen", {DirtRoad(), Black}, {200, 270}};
    case 10:
      return {"Totenacker", {Gravel(Brown, DarkGrey), Black}, {150, 268}};
    // Every number outside 1 to 10 ends up here.
    default:
      return {"Feuerberg", {Gravel(Brown, Red), Black}, {104, 26}};
  }
}

void FillLand(Canvas& canvas, const Ink& ink) {
  FillRect(canvas, 0, 0, PictureWidth - 1, LandBottom, ink);
}

Mask Blocked(const Mask& clear, const Mask& water) {
  // Works on a copy, so callers can add fields or a volcano to the result without touching
  // `clear`.
  Mask blocked = clear;
  Join(blocked, water);
  return blocked;
}

Mask LandOutside(const Mask& mask) {
  Mask outside;
  // A mask may run past the land, as the end of a river does; the loops stop at LandBottom, so no
  // pixel of the panel gets in.
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (!mask.Has(x, y)) outside.Add(x, y);
    }
  }
  return outside;
}

void DrawLand(int map, Canvas& canvas, const MapGeometry& geometry, const Mask& clear,
              Mask& water) {
  // A number below 1 also takes this branch and gets the default of DrawMainLand, the mountains.
  if (map <= MainMapCount) {
    DrawMainLand(map, canvas, geometry, clear, water);
  } else {
    DrawWildPlace(map, canvas, geometry, clear, water);
  }
}
