// The ferry crossing between map 5 and map 1.
#pragma once

// Arrival and walk-end event of a Crossing field.
void OfferCrossing();
