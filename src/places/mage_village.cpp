// The mage village; not there yet, so a visit sells nothing.
#include "places/mage_village.h"

#include "board/place_exits.h"
#include "core/game_state.h"

void MageVillageEntry() {
  VisitMageVillage();
  StepOutOfPlace();
  StopWalk();
}

void VisitMageVillage() {}
