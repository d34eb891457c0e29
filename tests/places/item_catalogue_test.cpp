// Tests of the item catalogue: the shop lists of each race, names, sale prices and levels.
#include "core/item_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"

namespace {

TEST(ItemCatalogue, ShopListsOfEachRace) {
  struct Case {
    int Race;
    std::vector<int> Weapons, Armours, Shields;
  };
  // The numbers are indexes into the catalogue's tables, and those tables start their goods at 1.
  // Weapon 8 is missing for race 1 and present for races 3 and 4.
  const Case cases[] = {
      {1, {1, 2, 3, 4, 5, 6, 7, 9, 10}, {1, 2, 3, 4}, {1, 2, 3}},
      {2, {1, 2, 3, 4, 6, 9}, {1, 2, 4}, {1, 3}},
      {3, {1, 2, 4, 5, 7, 8}, {1, 2, 5}, {1, 2}},
      {4, {1, 2, 8}, {1, 5}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RaceNames[c.Race]);
    // Comparing vectors checks the order as well as the contents, so a list with the right goods
    // in another order fails.
    EXPECT_EQ(WeaponsFor(c.Race), c.Weapons);
    EXPECT_EQ(ArmoursFor(c.Race), c.Armours);
    EXPECT_EQ(ShieldsFor(c.Race), c.Shields);
  }
}

std::vector<std::string> WeaponNames(int race) {
  std::vector<std::string> names;
  // The catalogue keeps its names in code page 437, so they are converted before being compared
  // with this file's texts. The padding blanks stay and belong to the expected names.
  for (int weapon : WeaponsFor(race)) names.push_back(pc::Utf8(Weapons[weapon].Name));
  return names;
}

TEST(ItemCatalogue, AMagierFindsThreeWeapons) {
  EXPECT_EQ(WeaponNames(4),
            (std::vector<std::string>{"Messer      ", "Kurzschwert ", "Mag. Stab   "}));
}

TEST(ItemCatalogue, AKriegerFindsNineWeaponsInCatalogueOrder) {
  const std::vector<std::string> names = WeaponNames(1);
  // Guards the two indexes below. Race 1 skips weapon 8, so position 7 holds weapon 9 and position
  // 8 holds weapon 10.
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[7], "Magische Axt");
  EXPECT_EQ(names[8], "Mag. Schwert");
  for (const std::string& name : names) EXPECT_NE(name, "Mag. Stab   ");
}

// The quarter is rounded down to whole Taler: 1250 / 4 = 312.5 gives 312, and 75 / 4 = 18.75 gives
// 18.
TEST(ItemCatalogue, ShopsBuyBackForAQuarterOfThePrice) {
  EXPECT_EQ(SalePrice(Weapons[8].Price), 312);  // Mag. Stab, 1250 T
  EXPECT_EQ(SalePrice(Weapons[2].Price), 18);   // Kurzschwert, 75 T
  EXPECT_EQ(SalePrice(Shields[1].Price), 12);   // Holzschild, 50 T
  EXPECT_EQ(SalePrice(Armours[2].Price), 37);   // Kettenhemd, 150 T
}

// Sizes count bytes, which equal screen columns because code page 437 uses one byte per character;
// in UTF-8 an "ü" would count twice. The loops start at 1, since entry 0 is the unpadded "---".
// Race names have an upper bound instead of a fixed width.
TEST(ItemCatalogue, NamesArePaddedToTheirColumnWidth) {
  for (int i = 1; i <= WeaponCount; ++i) EXPECT_EQ(Weapons[i].Name.size(), 12u) << i;
  for (int i = 1; i <= ArmourCount; ++i) EXPECT_EQ(Armours[i].Name.size(), 13u) << i;
  for (int i = 1; i <= ShieldCount; ++i) EXPECT_EQ(Shields[i].Name.size(), 11u) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(SpellNames[i].size(), 13u) << i;
  for (int i = 1; i <= RaceCount; ++i) EXPECT_LE(RaceNames[i].size(), 8u) << i;
  EXPECT_EQ(Shields[1].Name, "Holzschild ");
  EXPECT_EQ(SpellNames[2], "Heilung      ");
}

TEST(ItemCatalogue, NamesAreInCodePage437) {
  // \x81 is "ü" in code page 437. The escape ends at the "s", which is no hex digit; a letter from
  // a to f there would be read as part of it.
  EXPECT_EQ(Armours[1].Name, "Lederr\x81stung ");
  EXPECT_EQ(Armours[3].Name, "Ritterr\x81stung");
  EXPECT_EQ(Armours[4].Name, "Mag. R\x81stung ");
  EXPECT_EQ(RaceNames[3], "Halb-Elf");
}

TEST(ItemCatalogue, EntryZeroIsNothingCarried) {
  EXPECT_EQ(Weapons[0].Name, "---");
  EXPECT_EQ(Weapons[0].Attack, 0);
  EXPECT_EQ(Armours[0].Name, "---");
  EXPECT_EQ(Armours[0].Protection, 0);
  EXPECT_EQ(Shields[0].Name, "---");
  EXPECT_EQ(Shields[0].Protection, 0);
  // Index 0 stands for an empty slot, so no shop list may offer it to any race.
  for (int race = 1; race <= RaceCount; ++race) {
    for (const std::vector<int>& list : {WeaponsFor(race), ArmoursFor(race), ShieldsFor(race)}) {
      for (int item : list) EXPECT_NE(item, 0);
    }
  }
}

TEST(ItemCatalogue, OnlyTheLongWeaponsNeedBothHands) {
  std::vector<int> twoHanded;
  // Starts at 0 so that the empty hand is checked too: carrying nothing must not count as a
  // two-handed weapon.
  for (int i = 0; i <= WeaponCount; ++i) {
    if (Weapons[i].Hands == 2) twoHanded.push_back(i);
  }
  EXPECT_EQ(twoHanded, (std::vector<int>{6, 7, 8}));
}

TEST(LevelTable, EachRiseCostsMoreThanTheOneBefore) {
  // Starts at 3 because each entry is compared with the one before it, and 2 is the first level a
  // hero can rise to.
  for (int level = 3; level <= MaxLevel; ++level) {
    EXPECT_GT(LevelTable[level].ExperienceNeeded, LevelTable[level - 1].ExperienceNeeded) << level;
    EXPECT_GT(LevelTable[level].Fee, LevelTable[level - 1].Fee) << level;
  }
  EXPECT_EQ(LevelTable[2].ExperienceNeeded, 100);
  EXPECT_EQ(LevelTable[2].Fee, 50);
}

TEST(LevelTable, TheRiseFromLevelTwelveIsTheLast) {
  // The guild offers the entry for the hero's level + 1: from level 12 that is the highest level.
  const int offered = 12 + 1;
  EXPECT_EQ(offered, MaxLevel);
  // The guild test's RisesToTheTop case relies on these same two values: 7700 points are just
  // enough, and 800 T less the fee leaves 100.
  EXPECT_EQ(LevelTable[offered].ExperienceNeeded, 7700);
  EXPECT_EQ(LevelTable[offered].Fee, 700);
}

}  // namespace
