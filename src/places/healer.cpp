// The healer; not there yet, so a visitor only stops and steps out again.
#include "places/healer.h"

#include "board/place_events.h"
#include "board/walk.h"

void VisitHealer() {
  StopWalk();
  StepOutOfPlace();
}
