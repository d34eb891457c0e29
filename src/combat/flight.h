// The hero's attempt to flee from a fight.
#pragma once

#include "combat/fight_state.h"

// Half the attempts succeed; a failed one leaves the hero to the monster's next strike.
void TryToFlee(FightState& fight);
