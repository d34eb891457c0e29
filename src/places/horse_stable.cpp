// The horse stable; not there yet, so a visitor only stops and steps out again.
#include "places/horse_stable.h"

#include "board/place_events.h"
#include "board/walk.h"

void VisitHorseStable() {
  StopWalk();
  StepOutOfPlace();
}
