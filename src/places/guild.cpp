// The adventurers' guild; not there yet, so a visitor only stops and steps out again.
#include "places/guild.h"

#include "board/place_exits.h"
#include "core/game_state.h"
#include "places/bank.h"
#include "screen/pictures.h"

namespace {
constexpr uint8_t BankMap = 5;
}

void GuildOrBankEntry() {
  StopWalk();
  if (ShownPicture == BankMap) {
    VisitBank();
  } else {
    StepOutOfPlace();
  }
}
