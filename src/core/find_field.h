// The position search: which field of the shown map the current hero stands on.
#pragma once

#include <cstdint>

// The first of fields 1..60 of map ShownPicture within 7 pixels of the hero's X and Y, or 0.
uint8_t FindField();
// The first field of the map within 7 pixels of (x, y) in both coordinates, or 0.
uint8_t FieldAt(int map, int x, int y);
