// A blow with a hero's weapon, as struck in a fight and in a duel.
#include "combat/weapon_strike.h"

#include <string>

#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"

bool WeaponStrike(const PlayerRecord& striker, int defence, int16_t& lifePoints,
                  std::string_view finish) {
  const int roll = pc::Random(100) + 1;
  if (striker.HitChance < roll) {
    DrawAfterName(striker.Name, " hat nicht getroffen !", 75);
    return false;
  }
  const int damage = WeaponDamage(striker, pc::Random(6) + 1, defence);
  DrawAfterName(striker.Name, " hat getroffen...", 75);
  // A blow of exactly the life points left finishes the opponent too.
  if (damage >= lifePoints) {
    pc::OutTextXY(10, 85, pc::Cp437(finish));
    return true;
  }
  lifePoints = static_cast<int16_t>(lifePoints - damage);
  pc::OutTextXY(10, 85,
                striker.Name + pc::Cp437("`s Gegner verliert ") + std::to_string(damage) +
                    pc::Cp437(" Lebenspunkt(e)."));
  return false;
}
