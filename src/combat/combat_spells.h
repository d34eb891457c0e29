// The combat spells: the choice between Blitzstrahl and Feuerball and what each does.
#pragma once

#include "combat/fight_state.h"

// With no combat spell at hand the choice is shown as made, and the round is lost.
void ChooseCombatSpell(FightState& fight);
// Blitzstrahl: the race spell, ready again only after the race spells are refilled by resting.
void LightningOnMonster(FightState& fight);
// Feuerball: uses one of the charges bought in the mage village.
void FireballOnMonster(FightState& fight);
