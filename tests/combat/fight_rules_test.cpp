// The arithmetic of a fight: defence, strikes, weapon hits, the two combat spells' damage and
// charges.
#include "combat/fight_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Pins the arithmetic of a fight with fixed numbers; the die is passed in as an argument, so
// nothing here depends on chance. Tables of cases feed two parameterised suites, one for monster
// strikes and one for the packed fireball charges, while plain tests cover defence, weapon hits
// and spell damage. The tests share no state: each works on its own hero record or on bare
// numbers.
struct StrikeCase {
  int Attack, Die, Defence, Damage;
};

class StrikeArithmetic : public ::testing::TestWithParam<StrikeCase> {};

// The cases fit a bonus of (Attack - 60) / 5 rounded down: 69 gives 1, so a die of 3 makes 4.
// Attack 85 with a die of 1 against defence 7 makes 5 + 1 - 7 = -1, which must come out as 0.
TEST_P(StrikeArithmetic, BonusAndDieLessDefenceNeverBelowZero) {
  const StrikeCase& c = GetParam();
  EXPECT_EQ(MonsterStrikeDamage(c.Attack, c.Die, c.Defence), c.Damage);
}

INSTANTIATE_TEST_SUITE_P(Strikes, StrikeArithmetic,
                         ::testing::Values(StrikeCase{60, 1, 0, 1}, StrikeCase{60, 6, 0, 6},
                                           StrikeCase{65, 3, 0, 4}, StrikeCase{69, 3, 0, 4},
                                           StrikeCase{85, 6, 0, 11}, StrikeCase{75, 4, 2, 5},
                                           StrikeCase{60, 4, 4, 0}, StrikeCase{60, 1, 7, 0},
                                           StrikeCase{85, 1, 7, 0}),
                         [](const auto& testCase) {
                           const StrikeCase& c = testCase.param;
                           return "Attack" + std::to_string(c.Attack) + "Die" +
                                  std::to_string(c.Die) + "Defence" + std::to_string(c.Defence);
                         });

TEST(FightRules, DefenceIsArmourAndShieldTogether) {
  PlayerRecord hero;
  EXPECT_EQ(Defence(hero), 0);
  hero.Armour = 4;  // Mag. Rüstung
  EXPECT_EQ(Defence(hero), 4);
  hero.Shield = 3;  // Mag. Schild
  EXPECT_EQ(Defence(hero), 7);
  hero.Armour = 0;
  hero.Shield = 1;  // Holzschild
  EXPECT_EQ(Defence(hero), 1);
}

TEST(FightRules, WeaponDamageIsTheWeaponsAttackAndTheDieLessTheDefenceNeverBelowZero) {
  PlayerRecord hero;
  EXPECT_EQ(WeaponDamage(hero, 1, 0), 1);
  EXPECT_EQ(WeaponDamage(hero, 6, 7), 0);
  hero.Weapon = 10;  // Mag. Schwert
  // Weapon 10 adds 12 to the die, so 6 + 12 = 18; below, weapon 6 adds 7.
  EXPECT_EQ(WeaponDamage(hero, 6, 0), 18);
  EXPECT_EQ(WeaponDamage(hero, 6, 7), 11);
  EXPECT_EQ(WeaponDamage(hero, 1, 13), 0);
  hero.Weapon = 6;  // Kampfaxt
  EXPECT_EQ(WeaponDamage(hero, 2, 0), 9);
  EXPECT_EQ(WeaponDamage(hero, 2, 9), 0);
}

TEST(FightRules, SpellDamageGrowsWithTheLevel) {
  struct Case {
    int Level, Lightning, Fireball;
  };
  // The expected values follow 5 + 2 * Level for lightning and 3 * Level for the fireball, which
  // is weaker at level 1 but ahead by level 7.
  const Case cases[] = {{1, 7, 3}, {2, 9, 6}, {7, 19, 21}, {13, 31, 39}};
  for (const Case& c : cases) {
    EXPECT_EQ(LightningDamage(c.Level), c.Lightning) << "level " << c.Level;
    EXPECT_EQ(FireballDamage(c.Level), c.Fireball) << "level " << c.Level;
  }
}

struct ChargeCase {
  uint8_t Before;
  int Fireballs;
  uint8_t After;
};

// In 0xD5 bits 4-5 hold 1; taking it leaves 0x05, so bits 6-7 are cleared and not carried over.
class FireballChargeArithmetic : public ::testing::TestWithParam<ChargeCase> {};

// Teleportation sits in bits 0-1, Heilung in 2-3, Feuerball in 4-5.
TEST_P(FireballChargeArithmetic, UsesOneFireballAndLeavesTheOtherCounters) {
  const ChargeCase& c = GetParam();
  EXPECT_EQ(FireballCharges(c.Before), c.Fireballs);
  EXPECT_EQ(WithoutOneFireball(c.Before), c.After);
}

INSTANTIATE_TEST_SUITE_P(Charges, FireballChargeArithmetic,
                         ::testing::Values(ChargeCase{0x10, 1, 0x00}, ChargeCase{0x3F, 3, 0x2F},
                                           ChargeCase{0x27, 2, 0x17}, ChargeCase{0x1A, 1, 0x0A},
                                           ChargeCase{0xD5, 1, 0x05}),
                         [](const auto& testCase) {
                           std::ostringstream name;
                           // Without the cast to int a uint8_t would be streamed as a character,
                           // which a test name may not contain.
                           name << "Charges" << std::hex << std::uppercase
                                << int(testCase.param.Before);
                           return name.str();
                         });

// All bits around the fireball counter are set in turn, below it and above it.
TEST(FightRules, NoFireballChargesWithoutTheirBits) {
  EXPECT_EQ(FireballCharges(0x0F), 0);
  EXPECT_EQ(FireballCharges(0xC0), 0);
}

// Bit 0 Geschwindigkeit and bit 1 Magischer Schlaf stay as they were; every other bit goes.
TEST(FightRules, LightningUsedUpKeepsOnlyTheOtherRaceSpells) {
  EXPECT_EQ(WithoutLightning(0x04), 0x00);
  EXPECT_EQ(WithoutLightning(0x07), 0x03);
  EXPECT_EQ(WithoutLightning(0x06), 0x02);
  EXPECT_EQ(WithoutLightning(0xFD), 0x01);
}

}  // namespace
