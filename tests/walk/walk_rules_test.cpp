// The walk's rules: the roll, preset steps, one walk a turn, fight fields, long steps, places.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/board_data.h"
#include "core/game_state.h"
#include "screen/message_line.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"
#include "support/walk_scripts.h"

namespace {

using namespace walk_test;
using game_script::NewGame;

// Plays short scripts of set lines, keys and clicks through the game and checks where a walk
// leaves the hero, how many steps remain and which messages appeared. Scripts begin with NewGame,
// then place the hero or preset the steps before the keys, because the start of the walk reads
// that state. After PlayInProcess the tests read the game's globals directly; after RunReplay they
// read the returned run, once its exit code has been asserted. Expected positions mostly come from
// Boards, so the tests follow the board data.
struct RollCase {
  int Speed;
  bool Horse;
  int Sides;
};

class WalkRoll : public ::testing::TestWithParam<RollCase> {};

// Comparing whole sets checks both ends at once: a side that never comes up fails, and so does a 0
// or a number above the die. With fixed seeds the outcome is repeatable, and 120 of them leave
// little room for even an eight-sided die to miss a side.
TEST_P(WalkRoll, GivesEveryNumberFromOneToTheSidesOfTheDie) {
  const RollCase& roll = GetParam();
  std::set<int> rolled;
  for (int seed = 1; seed <= 120; ++seed) {
    PlayInProcess(NewGame(seed) + Line("set Players[1].Speed", roll.Speed) +
                  Line("set Players[1].HasHorse", roll.Horse ? 1 : 0) + "key G\n");
    // The script stops right after the walk begins, so DiceRoll still holds the full roll and no
    // step has been taken off it.
    rolled.insert(DiceRoll);
    EXPECT_EQ(MessageText, "Hans darf " + std::to_string(DiceRoll) + " Schritte gehen.");
  }
  std::set<int> expected;
  for (int n = 1; n <= roll.Sides; ++n) expected.insert(n);
  EXPECT_EQ(rolled, expected);
}

INSTANTIATE_TEST_SUITE_P(SpeedAndHorse, WalkRoll,
                         ::testing::Values(RollCase{4, false, 4}, RollCase{4, true, 6},
                                           RollCase{6, false, 6}, RollCase{6, true, 8}),
                         [](const ::testing::TestParamInfo<RollCase>& testCase) {
                           // googletest accepts only letters, digits and underscores here, and
                           // each name must be unique; speed 4 with a horse becomes
                           // Speed4WithHorse.
                           return "Speed" + std::to_string(testCase.param.Speed) +
                                  (testCase.param.Horse ? "WithHorse" : "");
                         });

// Ten is more than the eight sides of the largest die tested above, so the number cannot pass for
// a roll. SpellSteps must drop to 0 once used, or the next walk would get the same steps again.
TEST(Walk, PresetStepsOfASpellReplaceTheRoll) {
  const ReplayRun run = RunReplay(NewGame(1) + PresetSteps(10) + "key G\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans darf 10 Schritte gehen."));
  EXPECT_EQ(Number(run, "DiceRoll"), 10);
  EXPECT_EQ(Number(run, "SpellSteps"), 0);
  EXPECT_EQ(Number(run, "HasCast"), 1);
}

TEST(Walk, ASecondWalkInTheSameTurnIsRefused) {
  // Field 13 of map 1 has exits right and down; two steps right stay on the map.
  const ReplayRun run = RunReplay(NewGame(1, {"Hans", "Lena"}) + PlaceHero(1, 13) + "key W\n" +
                                  PresetSteps(1) + WalkKeys("R") + PresetSteps(1) + WalkKeys("R"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(TimesDrawn(run, "Hans darf 1 Schritte gehen."), 1);
  // A second walk would have moved the hero one field beyond 14, so the position catches it even
  // if the message were missing.
  EXPECT_EQ(Number(run, Hero("X")), Boards[1][14].X);
  EXPECT_EQ(Number(run, "HasWalked"), 1);
  // The preset steps wait for a walk that may come in the next turn.
  EXPECT_EQ(Number(run, "SpellSteps"), 1);
}

// FightWon is the value expected after the walk, not one the script sets.
struct FightFieldCase {
  const char* Name;
  std::string Steps;  // down from field 3 of map 1
  int EndField;
  int FightWon;
};

class FightFieldWalk : public ::testing::TestWithParam<FightFieldCase> {};

// Field 4 of map 1 fights one of the monsters 11 to 15; a fight starts with FightWon 0, so the 1
// set beforehand stays only where no fight began.
TEST_P(FightFieldWalk, FightsOnlyWhereTheWalkEnds) {
  const FightFieldCase& walk = GetParam();
  // As many steps are preset as there are letters, so the walk ends exactly on the last one: "DD"
  // crosses field 4 and stops on 5, "D" stops on 4 itself.
  const ReplayRun run =
      RunReplay(NewGame(1) + PlaceHero(1, 3) + PresetSteps(static_cast<int>(walk.Steps.size())) +
                "set FightWon 1\n" + WalkKeys(walk.Steps));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Y")), Boards[1][walk.EndField].Y);
  EXPECT_EQ(Number(run, "FightWon"), walk.FightWon);
}

INSTANTIATE_TEST_SUITE_P(FieldFour, FightFieldWalk,
                         ::testing::Values(FightFieldCase{"PassingOver", "DD", 5, 1},
                                           FightFieldCase{"EndingOn", "D", 4, 0}),
                         [](const ::testing::TestParamInfo<FightFieldCase>& testCase) {
                           return std::string(testCase.param.Name);
                         });

// Four steps are preset but one key is pressed. DiceRoll 0 therefore shows that the toll field
// cancels the other three, not that they were used up. The step is 130 pixels wide, from X 258 to
// 388.
TEST(Walk, TheLongStepFromField8OfMap2EndsOnTheTollField) {
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(2, 8) + PresetSteps(4) + WalkKeys("R"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("X")), 388);
  EXPECT_EQ(Number(run, Hero("X")) - Number(run, "PreviousX"), 130);
  EXPECT_EQ(Number(run, "CurrentField"), 9);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

TEST(Walk, ADirectionWithoutALongStepTargetLeavesTheTokenInPlace) {
  const FieldRecord& field8 = Boards[2][8];
  // Neither key costs a step, so both preset steps are still there and the token is still drawn on
  // field 8.
  PlayInProcess(NewGame(1) + PlaceHero(2, 8) + PresetSteps(2) + WalkKeys("UD"));
  EXPECT_EQ(Players[1].X, field8.X);
  EXPECT_EQ(Players[1].Y, field8.Y);
  EXPECT_EQ(DiceRoll, 2);
  EXPECT_TRUE(TokenShownAt(field8.X, field8.Y));

  // The counterpart to the first script: after the ignored U the walk still accepts L, which takes
  // one of the two steps and clears the token from field 8. It also shows that TokenShownAt can
  // answer false.
  PlayInProcess(NewGame(1) + PlaceHero(2, 8) + PresetSteps(2) + WalkKeys("UL"));
  EXPECT_EQ(DiceRoll, 1);
  EXPECT_FALSE(TokenShownAt(field8.X, field8.Y));
  EXPECT_TRUE(TokenShownAt(Boards[2][7].X, Boards[2][7].Y));
}

// Only the last click may count, taking DiceRoll from 3 to 2. The letter R is not the right arrow
// key, 514 lies between the left and right areas, and 529 is one pixel short of the right area,
// which starts at 530.
TEST(Walk, KeysOtherThanArrowsAndClicksOffThePadAreIgnored) {
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(1, 13) + PresetSteps(3) +
                                  "key G\nkey R\nkey Home\nclick 514 308\nclick 529 300\n"
                                  "click 540 308\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("X")), Boards[1][14].X);
  EXPECT_EQ(Number(run, "DiceRoll"), 2);
}

// X and Y are the screen point clicked; From and To are the fields before and after that click.
struct PadCase {
  int X, Y;
  int From, To;  // fields of map 1
};

class WalkPadClick : public ::testing::TestWithParam<PadCase> {};

TEST_P(WalkPadClick, StepsInTheDirectionOfTheArrow) {
  const PadCase& pad = GetParam();
  // Two steps are preset and one click is made, so DiceRoll 1 proves that the click counted
  // exactly once and the walk is still running.
  const ReplayRun run =
      RunReplay(NewGame(1) + PlaceHero(1, pad.From) + PresetSteps(2) + "key G\nclick " +
                std::to_string(pad.X) + " " + std::to_string(pad.Y) + "\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("X")), Boards[1][pad.To].X);
  EXPECT_EQ(Number(run, Hero("Y")), Boards[1][pad.To].Y);
  EXPECT_EQ(Number(run, "DiceRoll"), 1);
}

// Field 10 of map 1 is left by the left and the up arrow, field 13 by the right and the down
// arrow. The corners of each area, as far as the pointer's box reaches.
INSTANTIATE_TEST_SUITE_P(ArrowAreas, WalkPadClick,
                         ::testing::Values(PadCase{475, 296, 10, 9}, PadCase{500, 320, 10, 9},
                                           PadCase{498, 283, 10, 11}, PadCase{532, 294, 10, 11},
                                           PadCase{530, 296, 13, 14}, PadCase{545, 320, 13, 14},
                                           PadCase{498, 321, 13, 12}, PadCase{532, 332, 13, 12}),
                         [](const ::testing::TestParamInfo<PadCase>& testCase) {
                           return "At" + std::to_string(testCase.param.X) + "x" +
                                  std::to_string(testCase.param.Y);
                         });

// With no field under the hero, no roll is announced and the arrow key moves nothing. The last
// text is again the call for his turn.
TEST(Walk, AHeroOnNoFieldEndsHisWalkAtOnce) {
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHeroAt(1, 2, 300, 300) + "key G\nkey Right\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, Hero("X")), 300);
  // " darf " is the fixed part of the roll message, so the search works for any number of steps.
  for (const TraceText& line : TextLines(run))
    EXPECT_EQ(line.Text.find(" darf "), std::string::npos);
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

// Field is the place itself and Front the field the hero is put back on.
struct PlaceCase {
  const char* Place;
  int Map, Field, Front;
  std::string Steps;  // from the front field onto the place
};

class PlaceEntry : public ::testing::TestWithParam<PlaceCase> {};

// Esc leaves each of these places; without them it is a key the turn loop ignores.
TEST_P(PlaceEntry, EndsTheWalkInFrontOfThePlace) {
  const PlaceCase& place = GetParam();
  // One of the three steps enters the place, so DiceRoll 0 means the other two are forfeited.
  // Afterwards the coordinates and CurrentField disagree on purpose: the hero stands at Front
  // while CurrentField keeps the number of the place.
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(place.Map, place.Front) + PresetSteps(3) +
                                  WalkKeys(place.Steps) + "key Esc\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("X")), Boards[place.Map][place.Front].X);
  EXPECT_EQ(Number(run, Hero("Y")), Boards[place.Map][place.Front].Y);
  EXPECT_EQ(Number(run, "CurrentField"), place.Field);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

INSTANTIATE_TEST_SUITE_P(ShopsAndMageVillage, PlaceEntry,
                         ::testing::Values(PlaceCase{"weaponsmith", 3, 1, 2, "U"},
                                           PlaceCase{"armour dealer", 4, 20, 19, "U"},
                                           PlaceCase{"mage village", 2, 1, 2, "L"}),
                         [](const ::testing::TestParamInfo<PlaceCase>& testCase) {
                           std::string name;
                           for (const char* c = testCase.param.Place; *c != 0; ++c) {
                             // Spaces are not allowed in a test name, so "armour dealer" becomes
                             // armourdealer.
                             if (*c != ' ') name += *c;
                           }
                           return name;
                         });

}  // namespace
