// What the computer buys by its means: the best item of the race it can pay for, keeping its
// reserve, and none that the shop would refuse.
#include "computer/purchases.h"

#include <gtest/gtest.h>

#include <string>

#include "computer_situations.h"
#include "core/item_catalogue.h"
#include "support/case_name.h"

namespace {

// Checks what the computer would buy, how many Taler it holds back and when it can afford a rise.
// The table suite puts three questions about weapon, armour and shield to one hero and deducts
// nothing in between, so a row lists three answers for the same purse and not a series of
// purchases. A wanted number of 0 stands for no purchase. The single tests change one field at a
// time to show which one moves the reserve or the answer.
struct PurchaseCase {
  const char* Name;
  int Race;
  int Gold;
  int Weapon, Armour, Shield;
  int WantedWeapon, WantedArmour, WantedShield;
};

class Purchases : public ::testing::TestWithParam<PurchaseCase> {};

// The reserve shows in two neighbouring rows: 100 Taler leave 75 to spend and weapon 2 is wanted,
// while 99 leave 74 and only weapon 1 is. With 90 Taler weapon 2 is within reach again, because
// the carried weapon 1 is counted towards it.
TEST_P(Purchases, AreTheBestTheHeroCanPayFor) {
  const PurchaseCase& c = GetParam();
  PlayerRecord hero = situations::Hero(c.Race, StartMap, StartField);
  hero.Gold = static_cast<uint16_t>(c.Gold);
  hero.Weapon = static_cast<uint8_t>(c.Weapon);
  hero.Armour = static_cast<uint8_t>(c.Armour);
  hero.Shield = static_cast<uint8_t>(c.Shield);
  EXPECT_EQ(computer::WantedWeapon(hero), c.WantedWeapon);
  EXPECT_EQ(computer::WantedArmour(hero), c.WantedArmour);
  EXPECT_EQ(computer::WantedShield(hero), c.WantedShield);
}

// Races: 1 Krieger, 2 Zwerg, 3 Halb-Elf, 4 Magier. The reserve of 25 Taler is kept back.
INSTANTIATE_TEST_SUITE_P(
    ByMeans, Purchases,
    ::testing::Values(PurchaseCase{"PennilessBuysNothing", 1, 20, 0, 0, 0, 0, 0, 0},
                      PurchaseCase{"KnifeFirst", 1, 65, 0, 0, 0, 1, 0, 0},
                      PurchaseCase{"ShortSwordForAHundred", 1, 100, 0, 0, 0, 2, 1, 0},
                      PurchaseCase{"ReserveKept", 1, 99, 0, 0, 0, 1, 1, 0},
                      PurchaseCase{"ResaleCounts", 1, 90, 1, 1, 0, 2, 0, 1},
                      PurchaseCase{"NothingBetterWithinMeans", 1, 60, 2, 1, 0, 0, 0, 0},
                      PurchaseCase{"DwarfsMagicAxe", 2, 1000, 0, 0, 0, 9, 4, 0},
                      PurchaseCase{"KriegersMagicSword", 1, 5000, 9, 4, 3, 10, 0, 0},
                      PurchaseCase{"ShieldOnlyAfterAWeapon", 3, 400, 0, 0, 0, 5, 2, 0},
                      PurchaseCase{"HalfElfsIronShield", 3, 400, 5, 5, 0, 0, 0, 2},
                      PurchaseCase{"MagierTakesTheStaffWithoutShield", 4, 2000, 2, 5, 0, 8, 0, 0},
                      PurchaseCase{"NoTwoHandedWhileAShieldIsCarried", 4, 2000, 2, 5, 1, 0, 0, 0},
                      PurchaseCase{"NoShieldBesideATwoHandedWeapon", 1, 2000, 7, 3, 0, 10, 4, 0}),
    CaseName());

TEST(Purchases, TheFerrysTalerAreKeptOnceOnlyTheIslandIsLeft) {
  PlayerRecord hero = situations::Hero(1, StartMap, StartField);
  hero.Weapon = 10;
  hero.Armour = 4;
  hero.Shield = 3;
  hero.Gold = 1100;
  EXPECT_EQ(computer::Reserve(hero), 25);
  hero.FormulaBits = 0x0FFF;  // sub-maps 1 to 4 read
  // The usual 25 plus two crossings of 500, there and back.
  EXPECT_EQ(computer::Reserve(hero), 1025);
  hero.Picture = 1;  // across already: one crossing back
  EXPECT_EQ(computer::Reserve(hero), 525);
}

TEST(Purchases, ARiseNeedsTheExperienceAndTheFeeBesideTheReserve) {
  PlayerRecord hero = situations::Hero(2, StartMap, StartField);
  hero.Experience = LevelTable[2].ExperienceNeeded;
  // One Taler short of fee and reserve together. The experience is exactly enough, so only the
  // gold can cause the refusal.
  hero.Gold = static_cast<uint16_t>(LevelTable[2].Fee + 24);
  EXPECT_FALSE(computer::CanRise(hero));
  hero.Gold = static_cast<uint16_t>(LevelTable[2].Fee + 25);
  EXPECT_TRUE(computer::CanRise(hero));
  // The gold stays sufficient here, so this refusal comes from the one missing point of
  // experience.
  hero.Experience = static_cast<uint16_t>(LevelTable[2].ExperienceNeeded - 1);
  EXPECT_FALSE(computer::CanRise(hero));
}

}  // namespace
