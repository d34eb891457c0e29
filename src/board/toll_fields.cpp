// Toll fields; not there yet, so every toll field stops the walk.
#include "board/toll_fields.h"

#include "core/game_state.h"

void EnterTollField() { StopWalk(); }
