// The rules of a duel that need no screen: the Feuerball's paralysis and the duel nobody can win.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Nobody dies in a duel: a hero knocked out or paralysed is left with 1 life point, and a hero
// with 1 life point after a round has lost.
inline constexpr int16_t BadlyWounded = 1;

// A Feuerball paralyses unless half the defender's life points (halved towards zero) are more than
// its damage; so a Feuerball that only wounds never leaves him at 1 life point.
bool FireballParalyses(int lifePoints, int damage);
// Whether the attacker has any means of taking a life point from the defender: a ready Blitzstrahl,
// a Feuerball charge, or a weapon that hits at all and can strike past the defender's armour and
// shield.
bool CanWound(const PlayerRecord& attacker, const PlayerRecord& defender);
// Neither hero can wound the other, and neither is down to the 1 life point that ends the duel
// after the next round: the rounds would go on for ever.
bool DuelUndecided(const PlayerRecord& one, const PlayerRecord& other);
