// The horse stable on map 5.
#pragma once

#include <cstdint>

constexpr uint16_t HorsePrice = 250;

// A visit of the current hero, called by the walk on a HorseStable field; ends the walk.
void VisitHorseStable();
