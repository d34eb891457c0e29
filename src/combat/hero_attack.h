// The hero's weapon attack in a fight round.
#pragma once

#include "combat/fight_state.h"

void HeroAttack(FightState& fight);
