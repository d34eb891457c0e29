// The duel between two heroes who meet on one spot.
#pragma once

// The current hero against hero number challenged.
void Duel(int challenged);
