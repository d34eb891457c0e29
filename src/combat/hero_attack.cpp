// The hero's weapon attack in a fight round.
#include "combat/hero_attack.h"

#include "combat/weapon_strike.h"

// Monsters wear no armour; a killed monster keeps the life points it had left.
void HeroAttack(FightState& fight) {
  if (WeaponStrike(fight.Hero, 0, fight.Monster.LifePoints, "und seinen Gegner getötet."))
    FightWon = 1;
}
