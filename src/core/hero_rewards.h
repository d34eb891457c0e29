// Experience and Taler won by a hero, added without ever wrapping round, and Taler paid.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Both stop at 65535: a sum that wrapped would turn a rich hero poor (see docs/deviations.md).
void AddExperience(PlayerRecord& hero, unsigned points);
void AddGold(PlayerRecord& hero, unsigned taler);
// Pays out of what the hero carries; the caller has found that he carries enough, and a payment
// never leaves less than nothing.
void PayGold(PlayerRecord& hero, unsigned taler);
