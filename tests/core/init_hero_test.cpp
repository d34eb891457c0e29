// The start values of a hero, by race, and what a new start takes from everybody.
#include <gtest/gtest.h>

#include <string>

#include "core/board_data.h"
#include "core/game_state.h"

namespace {

// Gives hero slots values that differ from a fresh start, calls InitHero and checks what is
// replaced and what is kept. The race has to be set before the call, because the spells, speed and
// hit chance are chosen by it. The tests work on the global Players and TollFields, so each one
// resets the game state first.
struct RaceCase {
  uint8_t Race;
  uint8_t SpellsReady, SpellsKnown, Speed, HitChance, Spare2;
};

std::string RaceName(int race) {
  // Races count from 1, hence the empty entry. The index is not checked, so only 0 to 4 may be
  // passed.
  const char* names[] = {"", "Krieger", "Zwerg", "HalbElf", "Magier"};
  return names[race];
}

class InitHeroByRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(InitHeroByRace, GivesTheStartValues) {
  const RaceCase& c = GetParam();
  ResetGameState();
  Players[2].Name = "Anna";
  Players[2].Race = c.Race;
  // Gold and weapon must be wiped by the start, while the portrait set below must outlast it.
  Players[2].Gold = 900;
  Players[2].Weapon = 3;
  Players[2].PortraitPicture = 1;
  InitHero(2);
  const PlayerRecord& hero = Players[2];
  EXPECT_EQ(hero.Name, "Anna");
  EXPECT_EQ(hero.Race, c.Race);
  EXPECT_EQ(hero.LifePoints, 40);
  EXPECT_EQ(hero.MaxLifePoints, 40);
  EXPECT_EQ(hero.Level, 1);
  EXPECT_EQ(hero.Weapon, 0);
  EXPECT_EQ(hero.Gold, 0);
  EXPECT_EQ(hero.Spare1, 3);
  EXPECT_EQ(hero.X, 361);
  EXPECT_EQ(hero.Y, 116);
  EXPECT_EQ(hero.Picture, 2);
  EXPECT_EQ(hero.Region, 0);
  EXPECT_EQ(hero.PortraitPicture, 1);
  EXPECT_EQ(hero.SpellsReady, c.SpellsReady);
  EXPECT_EQ(hero.SpellsKnown, c.SpellsKnown);
  EXPECT_EQ(hero.Speed, c.Speed);
  EXPECT_EQ(hero.HitChance, c.HitChance);
  EXPECT_EQ(hero.Spare2, c.Spare2);
}

// The ready spells are one low bit for each known spell: 1 known gives 1, 2 give 3 and 3 give 7.
INSTANTIATE_TEST_SUITE_P(Races, InitHeroByRace,
                         ::testing::Values(RaceCase{1, 0, 0, 6, 90, 7}, RaceCase{2, 1, 1, 4, 90, 7},
                                           RaceCase{3, 3, 2, 4, 80, 6},
                                           RaceCase{4, 7, 3, 6, 80, 6}),
                         [](const auto& testCase) { return RaceName(testCase.param.Race); });

// Toll field k is bit k - 1 in TollBits. Starting hero 1 releases field 3 of hero 2 as well, yet
// hero 2 keeps its bit 2.
TEST(InitHero, ClearsEveryTollOwnerButLeavesTheOtherHeroesTollBits) {
  ResetGameState();
  Players[1].Race = 1;
  Players[2].Race = 2;
  TollFields[3].Owner = 2;
  TollFields[7].Owner = 1;
  Players[2].TollBits = 1 << 2;
  Players[1].TollBits = 1 << 6;
  InitHero(1);
  for (int k = 1; k <= TollFieldCount; ++k) EXPECT_EQ(TollFields[k].Owner, 0) << "toll field " << k;
  EXPECT_EQ(Players[1].TollBits, 0);
  EXPECT_EQ(Players[2].TollBits, 1 << 2);
}

// Race 9 has no values of its own, so speed and hit chance stay as they were, while the values
// common to all races are still set.
TEST(InitHero, UnknownRaceKeepsTheRaceValues) {
  ResetGameState();
  Players[1].Race = 9;
  Players[1].Speed = 5;
  Players[1].HitChance = 77;
  InitHero(1);
  EXPECT_EQ(Players[1].Speed, 5);
  EXPECT_EQ(Players[1].HitChance, 77);
  EXPECT_EQ(Players[1].LifePoints, 40);
}

}  // namespace
