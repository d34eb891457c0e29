// The toll fields through the replay: who stops, the toll, the way back, the guard and the holder.
#include <gtest/gtest.h>

#include <string>

#include "core/board_data.h"
#include "support/case_name.h"
#include "support/field_event_scripts.h"
#include "support/fight_scripts.h"
#include "support/replay_harness.h"

namespace {

using namespace field_events;
using fight_script::Repeat;
using fight_script::Round;
using game_script::NewGame;

// Toll field 1 is field 9 of map 2; field 10 lies right of it, field 8 beyond its long step.
constexpr int TollOneX = 388;
// All the fields used here lie at Y 182, so X alone tells where a hero stands.
constexpr int Field10X = 415;
// The long step is 130 pixels, against 27 between the toll field and field 10.
constexpr int Field8X = 258;

// Hans on field 10 of map 2, Lena on field 11 beside him; Lena's prompt comes first, then Hans's.
// Apart, so that no walk here ends in a duel.
std::string BothBesideTollOne(const std::string& setUp) {
  // The W ends Hans's first turn, so a script that goes on from here moves Lena. Tests that want
  // Hans add another W. The heroes are placed after setUp, so their positions here win over any it
  // sets.
  return NewGame(1, {"Hans", "Lena"}) + setUp + PutHero(1, 2, 10) + PutHero(2, 2, 11) + Key("W");
}

TEST(TollField, TheHolderWalksOverHisFieldAndAnotherHeroStopsOnIt) {
  // Lena's three steps lead from field 11 over 10 and 9 to 8. Hans then has three steps but takes
  // one, which puts him on the toll field with two left.
  const ReplayRun run = RunReplay(
      BothBesideTollOne(Set("TollFields[1].Owner", "2") + Set("Players[2].TollBits", "1")) +
      Walk("LLL") + Key("W") + Walk(3, "L"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(TimesDrawn(run, "Lena ist auf einem Zollfeld."), 0);
  // This prompt comes when she stands on her own toll field, and shows that her last step was not
  // taken from her.
  EXPECT_TRUE(FindText(run, "Lena darf 1 Schritte gehen."));
  EXPECT_EQ(Number(run, "Players[2].X"), Field8X);

  EXPECT_TRUE(FindText(run, "Hans ist auf einem Zollfeld."));
  EXPECT_EQ(Number(run, "Players[1].X"), TollOneX);
  // The two steps he had left are forfeited.
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

// Two steps from field 11 end exactly on field 9. The walk runs out by itself there, so
// WalkStopped stays 0, unlike for a hero who is stopped.
TEST(TollField, TheHolderMayEndHisWalkOnHisFieldWithoutAStop) {
  const ReplayRun run = RunReplay(
      BothBesideTollOne(Set("TollFields[1].Owner", "2") + Set("Players[2].TollBits", "1")) +
      Walk("LL"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(TimesDrawn(run, "Lena ist auf einem Zollfeld."), 0);
  EXPECT_EQ(Number(run, "Players[2].X"), TollOneX);
  EXPECT_EQ(Number(run, "WalkStopped"), 0);
}

// Waits on the toll field with the pointer over toolbar buttons 5 to 8.
TEST(TollField, StopsTheWalkAndOffersTheGuardTheTollAndTheWayBack) {
  // One step of four is taken and no answer follows, so the script ends while the toll field waits
  // for one.
  const ReplayRun run = RunReplay(BothBesideTollOne("") + Key("W") + Walk(4, "L"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist auf einem Zollfeld.");
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
  ExpectPointer(run, {204, 391, 282, 333, 298, 305});
}

// Gold is given before and after for both heroes, so a case shows what Hans pays as well as what
// reaches Lena.
struct TollCase {
  const char* Name;
  int Owner;  // of toll field 1: 0 nobody, 2 Lena, who stands on map 5
  int HansGold, LenaGold;
  int HansAfter, LenaAfter;
  bool Stays;  // on the toll field; otherwise back on field 10
};

class PayingTheToll : public ::testing::TestWithParam<TollCase> {};

TEST_P(PayingTheToll, CostsFiveTalerOrFifteenForTheHolderOrSendsThePoorBack) {
  const TollCase& c = GetParam();
  std::string setUp = Set("TollFields[1].Owner", std::to_string(c.Owner)) +
                      Set("Players[1].Gold", std::to_string(c.HansGold)) +
                      Set("Players[2].Gold", std::to_string(c.LenaGold));
  // Ownership is kept twice, as the field's Owner and as a bit of the hero's TollBits, where field
  // n has the value 1 << (n - 1). A setup that makes Lena the holder has to set both.
  if (c.Owner == 2) setUp += Set("Players[2].TollBits", "1");
  // Lena is moved off to map 5 after the shared setup has put her on field 11, so the holder is
  // paid without being near. The H at the end chooses to pay.
  const ReplayRun run =
      RunReplay(BothBesideTollOne(setUp) + PutHero(2, 5, 2) + Key("W") + Walk(3, "L") + Key("H"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_TRUE(FindText(run, "Hans ist auf einem Zollfeld."));
  EXPECT_EQ(Number(run, "Players[1].Gold"), c.HansAfter);
  EXPECT_EQ(Number(run, "Players[2].Gold"), c.LenaAfter);
  // Choosing to pay with too little gold acts like going back: Hans lands on field 10 and keeps
  // what he has.
  EXPECT_EQ(Number(run, "Players[1].X"), c.Stays ? TollOneX : Field10X);
  EXPECT_EQ(Number(run, "Players[1].Y"), 182);
  // Being paid leaves the holder where she is.
  EXPECT_EQ(Number(run, "Players[2].Picture"), 5);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  // No message for either: the next one is Hans's prompt.
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

// With no holder 5 Taler are due: 40 becomes 35, exactly 5 is enough and 4 is not. With a holder
// it is 15: 40 becomes 25 and Lena's 100 becomes 115, while 14 falls short. For the rich holder
// 65530 + 15 would pass 65535, so she stops there, yet Hans still pays the full 15.
INSTANTIATE_TEST_SUITE_P(
    Tolls, PayingTheToll,
    ::testing::Values(TollCase{"ToNobody", 0, 40, 100, 35, 100, true},
                      TollCase{"ToNobodyAllHeHas", 0, 5, 100, 0, 100, true},
                      TollCase{"ToNobodyWithFourTaler", 0, 4, 100, 4, 100, false},
                      TollCase{"ToTheHolderElsewhere", 2, 40, 100, 25, 115, true},
                      TollCase{"ToTheHolderWithFourteenTaler", 2, 14, 100, 14, 100, false},
                      // The holder's Taler stop at the top like every other gain.
                      TollCase{"ToARichHolder", 2, 40, 65530, 25, 65535, true}),
    CaseName());

// Nobody holds the field in these cases, so paying leaves 35 and going back leaves 40. HansX and
// HansGold together tell the two answers apart.
struct AnswerCase {
  const char* Name;
  std::string Answer;
  int HansX;
  int HansGold;  // of 40
};

class TollAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TollAnswer, ByKeyOrToolbarButton) {
  const AnswerCase& c = GetParam();
  const ReplayRun run = RunReplay(BothBesideTollOne(Set("Players[1].Gold", "40")) + Key("W") +
                                  Walk(3, "L") + c.Answer);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_TRUE(FindText(run, "Hans ist auf einem Zollfeld."));
  EXPECT_EQ(Number(run, "Players[1].X"), c.HansX);
  EXPECT_EQ(Number(run, "Players[1].Gold"), c.HansGold);
  // Whichever way the answer came, the pointer has to be visible again for the next prompt.
  EXPECT_EQ(run.State.at("Mouse.Shown"), "1");
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

// Button 6 (Z), its letter, an extended key and the strip beside the buttons mean nothing here;
// only the H after them answers.
const std::string Ignored =
    "click 277 307\n" + Key("Z") + Key("Home") + "click 204 307\n" + "click 300 290\n" + Key("h");

// F and button 8 mean the way back, H and button 7 the toll.
INSTANTIATE_TEST_SUITE_P(
    Answers, TollAnswer,
    ::testing::Values(AnswerCase{"KeyF", Key("F"), Field10X, 40},
                      AnswerCase{"LowerCaseF", Key("f"), Field10X, 40},
                      AnswerCase{"ButtonEight", "click 377 307\n", Field10X, 40},
                      AnswerCase{"ButtonSeven", "click 327 307\n", TollOneX, 35},
                      AnswerCase{"ButtonSixAndOtherInputDoNothing", Ignored, TollOneX, 35}),
    CaseName());

// Hans comes from field 8, on the far side of the long step. The way back leads to the field he
// came from, not to a fixed neighbour: from field 10 it ends on 10, from here on 8.
TEST(TollField, GoingBackAfterTheLongStepLandsOnTheFieldBeforeIt) {
  const ReplayRun run = RunReplay(NewGame(1) + OnField(2, 8) + Walk(3, "R") + Key("F"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_TRUE(FindText(run, "Hans ist auf einem Zollfeld."));
  EXPECT_EQ(Number(run, "Players[1].X"), Field8X);
  EXPECT_EQ(Number(run, "Players[1].Y"), 182);
}

// Toll field 3 is field 28 of map 3, with field 29 below it. Hans, a strong hero, takes it from
// Lena, who also holds toll field 1 and waits on map 5, away from the start field.
std::string HansFightsForTollThree(const std::string& setUp, const std::string& rounds) {
  // Lena's TollBits 5 stand for fields 1 and 3, Hans's 2 for field 2. setUp follows the strong
  // values, so a test can overwrite them to make Hans weak. The two W pass Hans's and Lena's
  // turns. Hans then steps up from field 29 and chooses the guard with K.
  return NewGame(1, {"Hans", "Lena"}) + Set("TollFields[3].Owner", "2") +
         Set("TollFields[1].Owner", "2") + Set("Players[2].TollBits", "5") +
         Set("Players[1].TollBits", "2") + Set("Players[1].LifePoints", "30000") +
         Set("Players[1].Weapon", "10") + Set("Players[1].HitChance", "100") + setUp +
         PutHero(1, 3, 29) + PutHero(2, 5, 2) + Key("W") + Key("W") + Walk(3, "U") + Key("K") +
         Key("Space") + rounds;
}

// Guard is the name expected in the announcement of the fight, and it depends on the level before
// the fight.
struct GuardCase {
  int GuardLevel;
  const char* Guard;
  int GuardLevelAfter;
};

class GuardFight : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardFight, WonMakesTheHeroTheOnlyHolderAndTheGuardStronger) {
  const GuardCase& c = GetParam();
  const ReplayRun run = RunReplay(HansFightsForTollThree(
      Set("TollFields[3].GuardLevel", std::to_string(c.GuardLevel)), Repeat(Round("K"), 40)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, std::string("Ein(e) ") + c.Guard + " greift Hans an ..."));
  EXPECT_EQ(Number(run, "FightWon"), 1);
  EXPECT_EQ(Number(run, "TollFields[3].Owner"), 1);
  EXPECT_EQ(Number(run, "TollFields[3].GuardLevel"), c.GuardLevelAfter);
  // Hans gains the bit of field 3: 2 + 4 is 6. Lena loses only that one, 5 - 4 being 1, and so
  // keeps field 1.
  EXPECT_EQ(Number(run, "Players[1].TollBits"), 6);
  EXPECT_EQ(Number(run, "Players[2].TollBits"), 1);
  EXPECT_EQ(Number(run, "TollFields[1].Owner"), 2);
  // The winner stays on the toll field, and the map is shown again once the fight is over.
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[3][28].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[3][28].Y);
  EXPECT_EQ(Number(run, "ShownPicture"), 3);
}

// Level n brings the guard numbered n + 1, so level 0 is Wächter I. A win raises the level by one
// up to 4, where it stays.
INSTANTIATE_TEST_SUITE_P(Guards, GuardFight,
                         ::testing::Values(GuardCase{0, "Wächter I", 1},
                                           GuardCase{3, "Wächter IV", 4},
                                           GuardCase{4, "Wächter V", 4}),
                         [](const auto& testCase) {
                           // Test names may hold only letters, digits and underscores, so the
                           // level is used rather than the guard's name with its space and umlaut.
                           return "GuardLevel" + std::to_string(testCase.param.GuardLevel);
                         });

TEST(GuardFight, AHeroWhoFleesGoesBackAndTheFieldStaysAsItWas) {
  const ReplayRun run = RunReplay(HansFightsForTollThree("", Repeat(Round("F"), 20)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // Without this the checks below would say little, since they mostly expect values that the setup
  // already had.
  ASSERT_TRUE(FindText(run, "Hans erhält nichts !"));
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[3][29].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[3][29].Y);
  EXPECT_EQ(Number(run, "TollFields[3].Owner"), 2);
  EXPECT_EQ(Number(run, "TollFields[3].GuardLevel"), 0);
  EXPECT_EQ(Number(run, "Players[1].TollBits"), 2);
  EXPECT_EQ(Number(run, "Players[2].TollBits"), 5);
}

// One life point and a hit chance of 0 replace the strong values, so Hans cannot win.
TEST(GuardFight, AHeroWhoFallsStaysOnTheStartField) {
  const ReplayRun run = RunReplay(
      HansFightsForTollThree(Set("Players[1].LifePoints", "1") + Set("Players[1].HitChance", "0"),
                             Repeat(Round("K"), 20)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_TRUE(FindText(run, "Hans ist im Kampf gefallen !"));
  // The fallen hero is already on the start field, and the step back to field 29 that follows a
  // flight must not move him away from it.
  EXPECT_EQ(Number(run, "Players[1].Picture"), StartMap);
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[StartMap][StartField].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[StartMap][StartField].Y);
  EXPECT_EQ(Number(run, "TollFields[3].GuardLevel"), 0);
  EXPECT_EQ(Number(run, "TollFields[3].Owner"), 0);
  // His fall also costs Hans the bit of field 2, which he held before the fight; after a flight he
  // keeps it.
  EXPECT_EQ(Number(run, "Players[1].TollBits"), 0);
  EXPECT_EQ(Number(run, "Players[2].TollBits"), 5);
}

}  // namespace
