// The mage village on map 2, where spell charges are sold.
#pragma once

#include <cstdint>

// What one spell charge costs.
constexpr uint16_t ChargePrice = 25;

// Arrival on the MageVillage field: the visit, then the hero stands in front; ends the walk.
void MageVillageEntry();
// A visit of the current hero.
void VisitMageVillage();
