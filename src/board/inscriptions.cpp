// The inscriptions; not there yet, so an inscription stops the walk and gives nothing.
#include "board/inscriptions.h"

#include "board/walk.h"

void ReadInscription() { StopWalk(); }
