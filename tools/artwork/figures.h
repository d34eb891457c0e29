// The figures of the scenes: a hero in armour, a dragon and goblins.
#pragma once

#include "canvas.h"

// A knight facing right, standing on (x, y), about 110 pixels tall, sword raised.
void DrawKnight(Canvas& canvas, int x, int y);
// A red dragon whose body lies at (x, y), facing left; it spans about 420 pixels.
void DrawDragon(Canvas& canvas, int x, int y);
// A goblin's head peering out, centred on (x, y); size 1 or 2.
void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, int size);
