// The places of the land as small buildings, each recognisable at a glance, with its name.
#pragma once

#include "canvas.h"
#include "terrain.h"

enum class Building { MageVillage, Guild, Weaponsmith, ArmourDealer, Bank, HorseStable, Healer };

// The building stands on (x, y), the foot of its door, and reaches this far around it.
Reach BuildingReach(Building building);
void DrawBuilding(Canvas& canvas, Building building, int x, int y);
