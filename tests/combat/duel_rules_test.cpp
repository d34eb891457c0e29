// The rules of a duel without the screen: the Feuerball's paralysis and the duel nobody can win.
#include "combat/duel_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FireballCase {
  int LifePoints, Damage;
  bool Paralyses;
};

class FireballParalysis : public ::testing::TestWithParam<FireballCase> {};

TEST_P(FireballParalysis, WhenTheDamageIsAtLeastHalfTheLifePoints) {
  const FireballCase& c = GetParam();
  EXPECT_EQ(FireballParalyses(c.LifePoints, c.Damage), c.Paralyses);
}

// Halving truncates: 13 and 12 both give 6.
INSTANTIATE_TEST_SUITE_P(Halves, FireballParalysis,
                         ::testing::Values(FireballCase{12, 6, true}, FireballCase{13, 6, true},
                                           FireballCase{14, 6, false}, FireballCase{2, 1, true},
                                           FireballCase{4, 1, false}, FireballCase{1, 0, true},
                                           FireballCase{40, 3, false}, FireballCase{39, 21, true},
                                           FireballCase{-5, 3, true}),
                         [](const auto& testCase) {
                           const FireballCase& c = testCase.param;
                           return "LifePoints" + std::string(c.LifePoints < 0 ? "Minus" : "") +
                                  std::to_string(c.LifePoints < 0 ? -c.LifePoints : c.LifePoints) +
                                  "Damage" + std::to_string(c.Damage);
                         });

PlayerRecord Hero(int hitChance, int weapon, int armour, int shield) {
  PlayerRecord hero;
  hero.LifePoints = 30;
  hero.HitChance = static_cast<uint8_t>(hitChance);
  hero.Weapon = static_cast<uint8_t>(weapon);
  hero.Armour = static_cast<uint8_t>(armour);
  hero.Shield = static_cast<uint8_t>(shield);
  return hero;
}

TEST(DuelRules, AWeaponWoundsOnlyPastTheDefenceAndOnlyWhenItCanHit) {
  const PlayerRecord bare = Hero(80, 0, 0, 0);
  // Bare hands do 1 to 6: defence 5 still lets 1 through, 6 none.
  EXPECT_TRUE(CanWound(bare, Hero(80, 0, 4, 1)));
  EXPECT_FALSE(CanWound(bare, Hero(80, 0, 4, 2)));
  // The Mag. Schwert's 12 + 6 goes past any defence (at most 7).
  EXPECT_TRUE(CanWound(Hero(80, 10, 0, 0), Hero(80, 0, 4, 3)));
  // The Messer's 1 + 6 is stopped by 7, the Kurzschwert's 2 + 6 is not.
  EXPECT_FALSE(CanWound(Hero(80, 1, 0, 0), Hero(80, 0, 4, 3)));
  EXPECT_TRUE(CanWound(Hero(80, 2, 0, 0), Hero(80, 0, 4, 3)));
  // A HitChance of 0 never hits, with whatever weapon; 1 hits now and then.
  EXPECT_FALSE(CanWound(Hero(0, 10, 0, 0), bare));
  EXPECT_TRUE(CanWound(Hero(1, 0, 0, 0), bare));
}

TEST(DuelRules, ACombatSpellAlwaysWounds) {
  const PlayerRecord defender = Hero(80, 0, 4, 3);
  PlayerRecord mage = Hero(0, 0, 0, 0);
  EXPECT_FALSE(CanWound(mage, defender));
  mage.SpellsReady = 3;      // the other race spells
  mage.SpellCharges = 0x0F;  // Teleportation and Heilung
  EXPECT_FALSE(CanWound(mage, defender));
  mage.SpellsReady = 4;
  EXPECT_TRUE(CanWound(mage, defender));
  mage.SpellsReady = 0;
  mage.SpellCharges = 0x10;
  EXPECT_TRUE(CanWound(mage, defender));
}

TEST(DuelRules, UndecidedWhenNeitherCanWoundAndNeitherHasOneLifePoint) {
  PlayerRecord one = Hero(80, 0, 4, 3);
  PlayerRecord other = Hero(80, 1, 4, 3);
  EXPECT_TRUE(DuelUndecided(one, other));
  EXPECT_TRUE(DuelUndecided(other, one));
  // One at 1 life point loses after the round, whatever is struck.
  other.LifePoints = 1;
  EXPECT_FALSE(DuelUndecided(one, other));
  other.LifePoints = 2;
  EXPECT_TRUE(DuelUndecided(one, other));
  one.LifePoints = 1;
  EXPECT_FALSE(DuelUndecided(one, other));
  one.LifePoints = 30;
  // Either of them able to wound is enough.
  other.Weapon = 2;
  EXPECT_FALSE(DuelUndecided(one, other));
  EXPECT_FALSE(DuelUndecided(other, one));
}

}  // namespace
