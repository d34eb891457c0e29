// The ways into the wild places: caves, gates and a stair down.
#pragma once

#include "canvas.h"
#include "terrain.h"

enum class Entrance { FireCave, MineCave, CryptGate, MarshGate, Stair };

// The entrance stands on (x, y), the foot of its opening, and reaches this far around it.
Reach EntranceReach(Entrance entrance);
void DrawEntrance(Canvas& canvas, Entrance entrance, int x, int y);
