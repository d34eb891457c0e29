// The horse stable; not there yet, so a visitor only stops and steps out again.
#include "places/horse_stable.h"

#include "board/place_exits.h"
#include "core/game_state.h"

void VisitHorseStable() {
  StopWalk();
  StepOutOfPlace();
}
