// The duel between two heroes who meet on one spot.
#pragma once

// The current hero meets hero number challenged and chooses to fight or to flee. A fight runs by
// itself until one of them is left with 1 life point; the winner takes experience and all the
// loser's Taler. A fight that neither can win ends undecided.
void Duel(int challenged);
