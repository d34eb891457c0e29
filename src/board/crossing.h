// The ferry crossing between map 5 and map 1.
#pragma once

#include <cstdint>

// What the ferry takes for one way.
constexpr uint16_t FerryFare = 500;

// Arrival and walk-end event of a Crossing field.
void OfferCrossing();
