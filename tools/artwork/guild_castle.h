// The guild's castle on the victory night, seen from the front left.
#pragma once

#include "canvas.h"

// The castle with its gate's threshold at (gateX, ground); about 240 pixels wide and 140 high.
void DrawGuildCastle(Canvas& canvas, int gateX, int ground);
