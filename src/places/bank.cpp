// The bank; not there yet, so a visitor only steps out again.
#include "places/bank.h"

#include "board/place_exits.h"

void VisitBank() { StepOutOfPlace(); }
