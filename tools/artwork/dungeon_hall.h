// An empty hall deep under the earth, the backdrop of the fights against the greater monsters.
#pragma once

#include "canvas.h"

// Everything above the panel: walls, arches, torches and the floor.
void DrawDungeonHall(Canvas& canvas);
