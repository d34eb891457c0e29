// What one fight against a monster keeps from round to round.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/monsters.h"
#include "screen/pointer_box.h"

struct FightState {
  MonsterRecord Monster;  // a copy: its LifePoints go down, the catalogue's never
  PlayerRecord& Hero;
  std::string HeroName;
  std::string MonsterName;
  int16_t StartLifePoints = 0;  // the experience the kill is worth
  int16_t Defence = 0;
  bool Fled = false;
  uint8_t SavedPicture = 0;
  // Where the pointer starts each round: on button 5 at first, then where the hero last clicked.
  pc::Point Pointer{222, 305};
};
