// The encounters of the sub-maps: each of the five has a monster group of its own.
#include "combat/region_encounter.h"

#include "combat/monster_fight.h"
#include "core/game_state.h"
#include "core/monsters.h"

namespace {
constexpr int RegionCount = 5;
}  // namespace

void RegionEncounter() {
  PlayerRecord& hero = CurrentHero();
  if (hero.Region < 1 || hero.Region > RegionCount) return;
  FightMonster(MonsterOfGroup(FirstRegionGroup + MonsterGroupSize * (hero.Region - 1)), hero);
}
