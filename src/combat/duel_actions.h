// What a hero does in his duel round: a Blitzstrahl, a Feuerball or a blow with his weapon.
#pragma once

#include "combat/duel_state.h"

// A blow that reaches the defender's life points knocks him out, leaving him 1.
void DuelStrike(DuelState& duel);
// Blitzstrahl: used up until the race spells are refilled; paralyses when it reaches the defender's
// life points.
void LightningInDuel(DuelState& duel);
// Feuerball: uses one charge; paralyses when it is at least half the defender's life points.
void FireballInDuel(DuelState& duel);
