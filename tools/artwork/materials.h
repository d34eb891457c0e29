// What buildings and gates are made of: walls, planks and roof tiles.
#pragma once

#include "canvas.h"

// White plaster between the beams of a timber frame laid out from (left, top).
Ink TimberFrame(int left, int top);
Ink StoneWall();
Ink Planks(uint8_t light, uint8_t dark);
Ink Tiles(uint8_t light, uint8_t dark);

// A rectangle of the material with a black outline.
void Wall(Canvas& canvas, int left, int top, int right, int bottom, const Ink& ink);
