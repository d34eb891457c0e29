// The healer; not there yet, so a visitor only stops and steps out again.
#include "places/healer.h"

#include "board/place_exits.h"
#include "core/game_state.h"

void VisitHealer() {
  StopWalk();
  StepOutOfPlace();
}
