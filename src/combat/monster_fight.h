// The fight of a hero against a monster.
#pragma once

#include "combat/monsters.h"
#include "core/game_state.h"

// Fights the monster (a copy; the catalogue never changes) until it dies, the hero flees or falls.
// Leaves FightWon set when the monster was killed.
void FightMonster(MonsterRecord monster, PlayerRecord& hero);
