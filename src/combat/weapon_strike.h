// A blow with a hero's weapon, as struck in a fight and in a duel.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_state.h"

// The hit roll against the striker's HitChance, then his weapon's damage less the opponent's
// defence, with the striker's name at (10, 75). A blow that reaches the opponent's life points
// draws `finish` at (10, 85) and returns true, leaving what that means to the caller; a lesser
// one takes the damage off them.
bool WeaponStrike(const PlayerRecord& striker, int defence, int16_t& lifePoints,
                  std::string_view finish);
