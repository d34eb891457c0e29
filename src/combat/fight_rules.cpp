// The arithmetic of a fight: defence, the damage of strikes and of the combat spells.
#include "combat/fight_rules.h"

#include <algorithm>

#include "core/item_catalogue.h"
#include "core/spell_charges.h"

int Defence(const PlayerRecord& hero) {
  return Armours[hero.Armour].Protection + Shields[hero.Shield].Protection;
}

int MonsterStrikeDamage(int attack, int die, int defence) {
  return std::max(0, (attack - 60) / 5 + die - defence);
}

int WeaponDamage(const PlayerRecord& hero, int die, int defence) {
  return std::max(0, Weapons[hero.Weapon].Attack + die - defence);
}

int LightningDamage(int level) { return level * 2 + 5; }

int FireballDamage(int level) { return level * 3; }

int FireballCharges(uint8_t spellCharges) { return ChargesOf(spellCharges, Fireball); }

uint8_t WithoutOneFireball(uint8_t spellCharges) {
  // Only the three counters are kept: bits 6 and 7 end up 0.
  constexpr uint8_t counters = 0x3F;
  return AddCharges(spellCharges & counters, Fireball, -1);
}

// Only the two other race spells are kept: bits 3 to 7 end up 0.
uint8_t WithoutLightning(uint8_t spellsReady) {
  return spellsReady & (SpeedReady | MagicSleepReady);
}
