// The fight of a hero against a monster.
#pragma once

#include "core/game_state.h"
#include "core/monsters.h"

// Fights the monster until it dies, the hero flees or falls; the fight wears down a copy of it,
// never the catalogue. Leaves FightWon set when the monster was killed.
void FightMonster(const MonsterRecord& monster, PlayerRecord& hero);
