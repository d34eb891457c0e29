// The horse stable on map 5.
#pragma once

// A visit of the current hero, called by the walk on a HorseStable field; ends the walk.
void VisitHorseStable();
