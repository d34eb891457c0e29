// What a hero does in his duel round: a Blitzstrahl, a Feuerball or a blow with his weapon.
#include "combat/duel_actions.h"

#include <string_view>

#include "combat/duel_rules.h"
#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "combat/weapon_strike.h"
#include "core/game_state.h"

namespace {
// The caller decides whether the spell paralyses, since the two spells have different limits. A
// paralysed hero is set straight to 1 life point and the damage is not subtracted, so he cannot
// drop to 0 or below.
void SpellInDuel(DuelState& duel, std::string_view spell, int damage, bool paralyses) {
  const PlayerRecord& attacker = Players[duel.Attacker];
  PlayerRecord& defender = Players[duel.Defender];
  if (paralyses) {
    DrawSpellFinish(attacker.Name, spell, "gelähmt.");
    defender.LifePoints = BadlyWounded;
  } else {
    defender.LifePoints = static_cast<int16_t>(defender.LifePoints - damage);
    DrawSpellWound(attacker.Name, spell, damage);
  }
}
}  // namespace

void DuelStrike(DuelState& duel) {
  PlayerRecord& defender = Players[duel.Defender];
  // duel.Defence must already hold this defender's value; DuelRound works it out anew before each
  // blow.
  if (WeaponStrike(Players[duel.Attacker], duel.Defence, defender.LifePoints,
                   "und schlug seinen Gegner k.o."))
    defender.LifePoints = BadlyWounded;
}

void LightningInDuel(DuelState& duel) {
  PlayerRecord& attacker = Players[duel.Attacker];
  const int damage = LightningDamage(attacker.Level);
  // With the bit cleared, DuelRound moves this hero on to a Feuerball or his weapon in his next
  // round.
  attacker.SpellsReady = WithoutLightning(attacker.SpellsReady);
  // Equal damage paralyses too. A smaller hit leaves at least 1 life point, and 9 damage against
  // 10 leaves exactly 1, which also ends the duel.
  SpellInDuel(duel, "Blitzstrahl", damage, damage >= Players[duel.Defender].LifePoints);
}

void FireballInDuel(DuelState& duel) {
  PlayerRecord& attacker = Players[duel.Attacker];
  attacker.SpellCharges = WithoutOneFireball(attacker.SpellCharges);
  const int damage = FireballDamage(attacker.Level);
  // With 10 damage, a defender on 21 life points is paralysed, as 21 / 2 gives 10. One on 22 is
  // only wounded, down to 12.
  SpellInDuel(duel, "Feuerball", damage,
              FireballParalyses(Players[duel.Defender].LifePoints, damage));
}
