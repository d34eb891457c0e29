// The hero's weapon attack in a fight round.
#include "combat/hero_attack.h"

#include <string>

#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"

void HeroAttack(FightState& fight) {
  const int roll = pc::Random(100) + 1;
  if (fight.Hero.HitChance < roll) {
    DrawAfterName(fight.HeroName, " hat nicht getroffen !", 75);
    return;
  }
  const int damage = WeaponDamage(fight.Hero, pc::Random(6) + 1);
  DrawAfterName(fight.HeroName, " hat getroffen...", 75);
  // A blow that takes exactly the life points left kills too.
  if (damage >= fight.Monster.LifePoints) {
    pc::OutTextXY(10, 85, pc::Cp437("und seinen Gegner getötet."));
    FightWon = 1;
    return;
  }
  fight.Monster.LifePoints = static_cast<int16_t>(fight.Monster.LifePoints - damage);
  pc::OutTextXY(10, 85,
                fight.HeroName + pc::Cp437("`s Gegner verliert ") + std::to_string(damage) +
                    pc::Cp437(" Lebenspunkt(e)."));
}
