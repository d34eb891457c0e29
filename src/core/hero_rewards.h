// Experience and Taler won by a hero, added without ever wrapping round.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Both stop at 65535: a sum that wrapped would turn a rich hero poor (see docs/deviations.md).
void AddExperience(PlayerRecord& hero, unsigned points);
void AddGold(PlayerRecord& hero, unsigned taler);
