// The monster catalogue; the monsters arrive with the fights, until then the sub-maps stay quiet.
#include "combat/monsters.h"

const std::array<MonsterRecord, MonsterCount + 1> Monsters{};

void RegionEncounter() {}
