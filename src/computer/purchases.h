// What the computer buys with the Taler it can spare: weapons, armour, shields, the horse,
// spell charges and the rise at the guild.
#pragma once

#include "core/game_state.h"

namespace computer {

// Whether the hero carries the best weapon, armour and shield his race may have (a Magier's
// staff without a shield).
bool BestGearHeld(const PlayerRecord& hero);

// Taler kept back for tolls and the healer, and for the ferry while the island lies ahead.
int Reserve(const PlayerRecord& hero);
// The Taler the hero may spend now, of those he carries.
int Budget(const PlayerRecord& hero);

// The item worth buying in place of the one carried, within the budget and the item's resale;
// 0 for none. Two-handed weapons only for a Magier, whose only shield is little use, and never
// while a shield is carried, which the smith would refuse.
int WantedWeapon(const PlayerRecord& hero);
int WantedArmour(const PlayerRecord& hero);
int WantedShield(const PlayerRecord& hero);
bool WantsHorse(const PlayerRecord& hero);
// The spell 1..3 of the mage village to buy next, 0 for none.
int WantedCharge(const PlayerRecord& hero);
// Whether the hero has the experience and the fee, with the reserve kept, for the next level.
bool CanRise(const PlayerRecord& hero);

}  // namespace computer
