// The ferry crossing; not there yet, so the ferry stops the walk and nobody crosses.
#include "board/crossing.h"

#include "core/game_state.h"

void OfferCrossing() { StopWalk(); }
