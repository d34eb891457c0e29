// Toll fields: the guard, the toll or the way back.
#pragma once

// The number k (1..9) of the toll field that stands on field `field` of map `map`; 0 for none.
int TollIndex(int map, int field);

// Arrival and walk-end event of a Toll field: the hero passes his own field; on any other he stops
// and fights the guard, pays or goes back.
void EnterTollField();
