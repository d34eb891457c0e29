// Resting through the replay front end: life points, the refill of the race spells, the turn.
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;
using game_script::Set;
using game_script::SetHero;

// The rest and the 1.5 s the message stays before the turn passes.
std::string Rest() { return Key("R") + "idle 2000\n"; }

// Before is played between the new game and the rest; the numbers are what hero 1 must have
// afterwards. A row with Rested false expects no message, no change of turn and unchanged values.
struct RestCase {
  const char* Name;
  std::string Before;  // set commands for Hans, the first of two heroes
  int LifePoints, SpellsReady, RestCount;
  bool Rested;
};

class Resting : public ::testing::TestWithParam<RestCase> {};

// Returns script text, not a record. The maximum is fixed at 40, which is the cap the life points
// in the rows run into.
std::string Hero(int lifePoints, int level, int spellsKnown, int spellsReady, int restCount) {
  return SetHero("LifePoints", std::to_string(lifePoints)) + SetHero("MaxLifePoints", "40") +
         SetHero("Level", std::to_string(level)) +
         SetHero("SpellsKnown", std::to_string(spellsKnown)) +
         SetHero("SpellsReady", std::to_string(spellsReady)) +
         SetHero("RestCount", std::to_string(restCount));
}

// A rest heals 3 life points per level: 10 at level 4 become 22, and -5 at level 2 become 1. 38 at
// level 1 would reach 41 and are cut to 40.
TEST_P(Resting, HealsCountsRefillsAndEndsTheTurn) {
  const RestCase& c = GetParam();
  const ReplayRun run = RunReplay(NewGame(2, {"Hans", "Anna"}) + c.Before + Rest());
  const std::optional<TraceText> message = FindText(run, "Hans rastet.");
  EXPECT_EQ(message.has_value(), c.Rested);
  // A refused rest draws no message, so its place can only be checked when there is one.
  if (message) {
    EXPECT_EQ(message->X, 10);
    EXPECT_EQ(message->Y, 340);
  }
  EXPECT_EQ(run.State.at("CurrentPlayer"), c.Rested ? "2" : "1");
  EXPECT_EQ(FindText(run, "Anna ist an der Reihe.").has_value(), c.Rested);
  // The turn that a rest ends takes its flags with it.
  if (c.Rested) {
    // One row walks before resting, so this shows the flag being cleared and not merely never set.
    EXPECT_EQ(run.State.at("HasWalked"), "0");
  }
  EXPECT_EQ(run.State.at("Players[1].LifePoints"), std::to_string(c.LifePoints));
  EXPECT_EQ(run.State.at("Players[1].SpellsReady"), std::to_string(c.SpellsReady));
  EXPECT_EQ(run.State.at("Players[1].RestCount"), std::to_string(c.RestCount));
}

// The count goes 0, 1, 2, and the third rest refills the spells and returns it to 0. That happens
// only if a spell has been spent: with 2 known and both ready (3) the count waits at 2, as it does
// for the Krieger, who knows none. A cast in the same turn or a region other than the main map's
// refuses the rest, leaving 30 life points, spells 3 and count 2 untouched.
INSTANTIATE_TEST_SUITE_P(
    Rests, Resting,
    ::testing::Values(RestCase{"FullLifePointsStillRest", Hero(40, 1, 3, 7, 0), 40, 7, 1, true},
                      RestCase{"CappedAtTheMaximum", Hero(38, 1, 3, 7, 0), 40, 7, 1, true},
                      RestCase{"ThreePerLevel", Hero(10, 4, 3, 7, 0), 22, 7, 1, true},
                      RestCase{"NegativeLifePointsHealToo", Hero(-5, 2, 3, 7, 0), 1, 7, 1, true},
                      RestCase{"SecondRestOnlyCounts", Hero(30, 1, 3, 3, 1), 33, 3, 2, true},
                      RestCase{"ThirdRestRefillsTheMagier", Hero(30, 1, 3, 3, 2), 33, 7, 0, true},
                      RestCase{"ThirdRestRefillsTheZwerg", Hero(30, 1, 1, 0, 2), 33, 1, 0, true},
                      RestCase{"NothingSpentCountStaysAtTwo", Hero(30, 1, 2, 3, 2), 33, 3, 2, true},
                      RestCase{"KriegerIsNeverRefilled", Hero(30, 1, 0, 0, 2), 33, 0, 2, true},
                      RestCase{"AllowedAfterWalking", Hero(30, 1, 3, 7, 0) + Set("HasWalked", "1"),
                               33, 7, 1, true},
                      RestCase{"RefusedAfterACast", Hero(30, 1, 3, 3, 2) + Set("HasCast", "1"), 30,
                               3, 2, false},
                      RestCase{"RefusedInASubMap", Hero(30, 1, 3, 3, 2) + SetHero("Region", "3"),
                               30, 3, 2, false}),
    CaseName());

}  // namespace
