// The rules of a duel that need no screen: the Feuerball's paralysis and the duel nobody can win.
#include "combat/duel_rules.h"

#include "combat/fight_rules.h"
#include "core/spell_charges.h"

namespace {
constexpr int BestDie = 6;
}  // namespace

bool FireballParalyses(int lifePoints, int damage) { return !(lifePoints / 2 > damage); }

// A hero with HitChance 0 never hits, whatever his weapon (see docs/deviations.md).
bool CanWound(const PlayerRecord& attacker, const PlayerRecord& defender) {
  return (attacker.SpellsReady & LightningReady) != 0 ||
         FireballCharges(attacker.SpellCharges) > 0 ||
         (attacker.HitChance > 0 && WeaponDamage(attacker, BestDie, Defence(defender)) > 0);
}

bool DuelUndecided(const PlayerRecord& one, const PlayerRecord& other) {
  return one.LifePoints != BadlyWounded && other.LifePoints != BadlyWounded &&
         !CanWound(one, other) && !CanWound(other, one);
}
