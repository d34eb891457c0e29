// How a fight or a duel is likely to go, from what the heroes carry: the computer's judgement of
// whether to fight, flee, pay or challenge.
#pragma once

#include "core/game_state.h"
#include "core/monsters.h"

namespace computer {

// The life points the hero takes off a monster in one round, on average.
double HeroDamagePerRound(const PlayerRecord& hero);
// The life points a monster's strike costs the hero, on average over hits and misses.
double MonsterDamagePerRound(const MonsterRecord& monster, const PlayerRecord& hero);
// The most one strike of the monster can cost the hero.
int WorstStrike(const MonsterRecord& monster, const PlayerRecord& hero);
// The life points a whole fight is likely to cost, the monster at full strength.
double ExpectedLoss(const MonsterRecord& monster, const PlayerRecord& hero);

// Whether the hero can fight the monster out from `lifePoints` with a margin, the monster having
// lost `damageDone` already.
bool CanFightOut(const MonsterRecord& monster, const PlayerRecord& hero, int lifePoints,
                 double damageDone);

// The strongest monster of the group that starts at catalogue entry `first`: the one the hero
// must be ready for.
const MonsterRecord& WorstOfGroup(int first);

// Whether the hero takes this group on at the end of a walk, or steers clear of it.
bool WelcomesGroup(int first, const PlayerRecord& hero);

// Whether the hero's gear will do for the monsters of sub-map `region` (1..5).
bool GearReadyForRegion(const PlayerRecord& hero, int region);

// Whether the current hero should strike in a duel against `other`: he wins clearly.
bool WinsDuel(const PlayerRecord& hero, const PlayerRecord& other);

}  // namespace computer
