// The inscriptions; not there yet, so an inscription stops the walk and gives nothing.
#include "board/inscriptions.h"

#include "core/game_state.h"

void ReadInscription() { StopWalk(); }
