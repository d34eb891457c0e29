// The figures of the scenes: a hero in armour, and goblins.
#pragma once

#include "canvas.h"

// A knight facing right, standing on (x, y), about 110 pixels tall, sword raised.
void DrawKnight(Canvas& canvas, int x, int y);
// A goblin with a club standing on (x, y); size 1 makes him about 55 pixels tall.
void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, double size);
