// The fight against a monster; not there yet, so no fight is won.
#include "combat/monster_fight.h"

void FightMonster(MonsterRecord, PlayerRecord&) { FightWon = 0; }
