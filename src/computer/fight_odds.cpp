// Average damage over the dice, and the margins the computer keeps.
#include "computer/fight_odds.h"

#include <algorithm>
#include <cmath>

#include "core/item_catalogue.h"
#include "core/spell_charges.h"

namespace computer {

namespace {

constexpr double DieMean = 3.5;
// Life points kept back over what a fight is likely to cost, for bad luck.
constexpr int Margin = 6;

int Defence(const PlayerRecord& hero) {
  return Armours[hero.Armour].Protection + Shields[hero.Shield].Protection;
}

// The mean of max(0, bonus + d6 - defence).
double MeanStrike(int bonus, int defence) {
  double sum = 0;
  for (int die = 1; die <= 6; ++die) sum += std::max(0, bonus + die - defence);
  return sum / 6;
}

int Bonus(const MonsterRecord& monster) { return (monster.Attack - 60) / 5; }

double Chance(int percent) { return std::clamp(percent, 0, 100) / 100.0; }

// Damage per duel round of one hero against another, weapon alone.
double DuelStrike(const PlayerRecord& attacker, const PlayerRecord& defender) {
  return Chance(attacker.HitChance) *
         MeanStrike(Weapons[attacker.Weapon].Attack, Defence(defender));
}

// The other's life points the attacker's spells take in the first rounds of a duel.
int DuelSpells(const PlayerRecord& attacker) {
  int damage = 0;
  if ((attacker.SpellsReady & LightningReady) != 0) damage += attacker.Level * 2 + 5;
  damage += ChargesOf(attacker.SpellCharges, Fireball) * attacker.Level * 3;
  return damage;
}

// Rounds until the defender is down to one life point.
double RoundsToKnockOut(const PlayerRecord& attacker, const PlayerRecord& defender) {
  const double left = std::max(0, defender.LifePoints - 1 - DuelSpells(attacker));
  const double strike = DuelStrike(attacker, defender);
  if (left == 0) return 1;
  if (strike <= 0) return 1e9;
  return std::ceil(left / strike) + 1;
}

}  // namespace

double HeroDamagePerRound(const PlayerRecord& hero) {
  return Chance(hero.HitChance) * (Weapons[hero.Weapon].Attack + DieMean);
}

double MonsterDamagePerRound(const MonsterRecord& monster, const PlayerRecord& hero) {
  return Chance(monster.Attack) * MeanStrike(Bonus(monster), Defence(hero));
}

int WorstStrike(const MonsterRecord& monster, const PlayerRecord& hero) {
  return std::max(0, Bonus(monster) + 6 - Defence(hero));
}

double ExpectedLoss(const MonsterRecord& monster, const PlayerRecord& hero) {
  const double rounds = std::ceil(monster.LifePoints / HeroDamagePerRound(hero));
  return rounds * MonsterDamagePerRound(monster, hero);
}

bool CanFightOut(const MonsterRecord& monster, const PlayerRecord& hero, int lifePoints,
                 double damageDone) {
  const double left = std::max(1.0, monster.LifePoints - damageDone);
  const double rounds = std::ceil(left / HeroDamagePerRound(hero));
  const double loss = rounds * MonsterDamagePerRound(monster, hero);
  return lifePoints - 1.5 * loss - 2 * WorstStrike(monster, hero) >= Margin;
}

const MonsterRecord& WorstOfGroup(int first) {
  const MonsterRecord* worst = &Monsters[first];
  for (int m = first; m < first + MonsterGroupSize && m <= MonsterCount; ++m) {
    if (Monsters[m].LifePoints * Monsters[m].Attack > worst->LifePoints * worst->Attack)
      worst = &Monsters[m];
  }
  return *worst;
}

bool WelcomesGroup(int first, const PlayerRecord& hero) {
  return CanFightOut(WorstOfGroup(first), hero, hero.LifePoints, 0);
}

bool GearReadyForRegion(const PlayerRecord& hero, int region) {
  const MonsterRecord& worst = WorstOfGroup(FirstRegionGroup + MonsterGroupSize * (region - 1));
  // A hero who must fight out there loses no more than half his life points on average, or
  // running away costs him little: his walks seldom need to end on a monster's field.
  const bool strong = ExpectedLoss(worst, hero) <= hero.MaxLifePoints / 2.0;
  const bool fleesCheaply = 3 * MonsterDamagePerRound(worst, hero) <= 0.4 * hero.MaxLifePoints;
  return strong || (fleesCheaply && hero.Weapon != 0 && hero.Armour != 0);
}

bool WinsDuel(const PlayerRecord& hero, const PlayerRecord& other) {
  // The challenger strikes first; he wants a clear lead, for the loser is left with 1 point.
  return RoundsToKnockOut(hero, other) * 1.5 < RoundsToKnockOut(other, hero);
}

}  // namespace computer
