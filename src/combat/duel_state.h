// What one duel between two heroes keeps from round to round.
#pragma once

#include <cstdint>

#include "screen/pointer_box.h"

struct DuelState {
  int Challenged = 0;
  // Player numbers of the hero who strikes this round and of the one struck; they change places
  // after every round, the current hero striking first.
  int Attacker = 0;
  int Defender = 0;
  // What the loser is worth in experience.
  int16_t ChallengedStartLifePoints = 0;
  int16_t CurrentStartLifePoints = 0;
  int16_t Defence = 0;  // the defender's armour and shield, taken anew every round
  uint8_t SavedPicture = 0;
  // Where the pointer waits for the meeting's choice: between buttons 6 and 7 at first, then
  // where the last click was.
  pc::Point Pointer{298, 305};
};
