// The arithmetic of a fight: defence, the damage of strikes and of the combat spells.
#include "combat/fight_rules.h"

#include <algorithm>

#include "places/item_catalogue.h"

namespace {
constexpr int FireballShift = 4;
constexpr int CounterMask = 3;
constexpr int LowerCounters = 15;  // Teleportation and Heilung
}  // namespace

int Defence(const PlayerRecord& hero) {
  return Armours[hero.Armour].Protection + Shields[hero.Shield].Protection;
}

int MonsterStrikeDamage(int attack, int die, int defence) {
  return std::max(0, (attack - 60) / 5 + die - defence);
}

int WeaponDamage(const PlayerRecord& hero, int die) { return Weapons[hero.Weapon].Attack + die; }

int LightningDamage(int level) { return level * 2 + 5; }

int FireballDamage(int level) { return level * 3; }

int FireballCharges(uint8_t spellCharges) { return (spellCharges >> FireballShift) & CounterMask; }

uint8_t WithoutOneFireball(uint8_t spellCharges) {
  const int left = FireballCharges(spellCharges) - 1;
  return static_cast<uint8_t>((spellCharges & LowerCounters) | (left << FireballShift));
}
