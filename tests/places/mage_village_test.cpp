// The mage village through the replay front end: the offers, the purchases and their refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/board_data.h"
#include "support/case_name.h"
#include "support/fight_scripts.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;
using game_script::SetHero;

// Hans, with this gold and these charges, steps from field 2 of map 2 left into the village.
std::string IntoTheVillage(int gold, int charges) {
  // The hero is put on field 2 by writing its coordinates, so the step to the left must come last
  // in the script.
  return NewGame(1) + SetHero("Gold", std::to_string(gold)) +
         SetHero("SpellCharges", std::to_string(charges)) +
         SetHero("X", std::to_string(Boards[2][2].X)) +
         SetHero("Y", std::to_string(Boards[2][2].Y)) + fight_script::OneStep("Left");
}

// A purchase and the key that closes its answer.
std::string Buy(const std::string& key) { return Key(key) + Key("Space"); }

TEST(MageVillage, ShowsTheOffersAndTheGold) {
  // With no key after the step the replay ends while the dialog is open, so the final state still
  // holds the village's message and pointer position.
  const ReplayRun run = RunReplay(IntoTheVillage(500, 0));
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist in einem Magierdorf.");
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Welchen Zauberspruch ?", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 25, "1) Teleportation  25 T", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 35, "2) Heilung        25 T", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 45, "3) Feuerball      25 T", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 55, "[ESC] Ende", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 75, "Gold: 500 T", 0));
  EXPECT_EQ(Number(run, "Mouse.X"), 340);
  // Dialog rows are drawn 100 lower on the screen, so 160 lies in the "[ESC] Ende" row at 55: the
  // pointer starts on the way out, not on an offer.
  EXPECT_EQ(Number(run, "Mouse.Y"), 160);
}

TEST(MageVillage, ThreeChargesFromSeventyFiveTalerThenNoRoom) {
  // 75 T pay for three charges at 25 T each. The fourth choice meets a full stock and an empty
  // purse at once, and the full stock is what the hero is told about.
  const ReplayRun run =
      RunReplay(IntoTheVillage(75, 0) + Buy("1") + Buy("3") + Buy("3") + Buy("2") + Key("Esc"));
  // The charges share one number: a Teleportation counts 1, a Heilung 4 and a Feuerball 16. One
  // and two of the outer kinds make 33.
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 1 + 2 * 16);
  EXPECT_EQ(Number(run, "Players[1].Gold"), 0);
  EXPECT_TRUE(DrawnAt(run, 10, 75, "Gold: 0 T", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 125, "Kein Platz mehr !", 0));
  EXPECT_EQ(TimesDrawn(run, "Feuerball    "), 2);
}

// The charges before and after are the packed number, so 5 means one Teleportation (1) and one
// Heilung (4).
struct PurchaseCase {
  const char* Name;
  int Gold, Charges;
  std::string Choose;
  std::string Answer;
  int GoldAfter, ChargesAfter;
};

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, AnswersOnRow125) {
  const PurchaseCase& c = GetParam();
  // Choose has no closing key, so the replay ends with the answer still showing.
  const ReplayRun run = RunReplay(IntoTheVillage(c.Gold, c.Charges) + c.Choose);
  EXPECT_TRUE(DrawnAt(run, 10, 125, c.Answer, 0));
  EXPECT_EQ(Number(run, "Players[1].Gold"), c.GoldAfter);
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), c.ChargesAfter);
}

// Dialog rows 25..33 are offer 1, 34..43 offer 2, 44..53 offer 3 (screen rows 100 more).
INSTANTIATE_TEST_SUITE_P(
    Purchases, Purchase,
    ::testing::Values(
        PurchaseCase{"FullStockIsToldBeforeThePrice", 0, 33, Key("1"), "Kein Platz mehr !", 0, 33},
        PurchaseCase{"TooLittleGold", 24, 0, Key("1"), "Zu teuer !", 24, 0},
        PurchaseCase{"ExactlyTheGold", 25, 0, Key("1"), "Teleportation", 0, 1},
        PurchaseCase{"SecondSpellOntoOneTeleportation", 100, 1, Key("2"), "Heilung      ", 75, 5},
        // Only the three counters are stored back: bits 6 and 7 go.
        PurchaseCase{"TheCountersAloneAreStored", 25, 64, Key("1"), "Teleportation", 0, 1},
        PurchaseCase{"TheCountersAloneAreStoredWithBothHighBits", 25, 0xC4, Key("3"),
                     "Feuerball    ", 0, 4 + 16},
        PurchaseCase{"ClickOnTheFirstRowOfOffer2", 100, 0, "click 300 134\nidle 1\n",
                     "Heilung      ", 75, 4},
        PurchaseCase{"ClickOnTheLastRowOfOffer3", 100, 0, "click 300 153\nidle 1\n",
                     "Feuerball    ", 75, 16}),
    CaseName());

TEST(MageVillage, KeysAreNotUpperCasedAndArrowsBuyNothing) {
  // 100 T and no charges would allow a purchase, so unchanged values show that "t", the arrow and
  // the "4" were ignored and not merely refused.
  const ReplayRun run =
      RunReplay(IntoTheVillage(100, 0) + Key("t") + Key("Up") + Key("4") + Key("Esc"));
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 0);
  EXPECT_EQ(Number(run, "Players[1].Gold"), 100);
}

TEST(MageVillage, ClickOnTheEscRowLeavesAndTheHeroStandsInFront) {
  // Screen row 160 is dialog row 60, below the last row of offer 3 at 53. The prompt returns after
  // this click alone, without a further key.
  const ReplayRun run = RunReplay(IntoTheVillage(100, 0) + "click 300 160\nidle 1\n");
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[2][2].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[2][2].Y);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

TEST(MageVillage, AnswerLineIsErasedBeforeTheNextChoice) {
  // The Space within Buy closes the answer, and that is the moment when its line is painted over.
  const ReplayRun run = RunReplay(IntoTheVillage(100, 0) + Buy("1"));
  std::string blot;
  // Built from 23 full blocks, because the answer is erased by drawing block characters over it as
  // text.
  for (int i = 0; i < 23; ++i) blot += "█";
  // The last text drawn on dialog row 125 is the grey blot over the answer.
  std::optional<TraceText> last;
  for (const TraceText& text : TextLines(run)) {
    // Later texts replace earlier ones, so the loop ends with the final drawing on the row. Screen
    // row 225 is dialog row 125.
    if (text.Y == 225) last = text;
  }
  // Nothing on that row would leave the optional empty, and reading it below would be undefined
  // behaviour.
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Text, blot);
  EXPECT_EQ(last->X, 205);
  EXPECT_EQ(last->Colour, 7);
}

}  // namespace

namespace {

// Bought, cast, walked, saved and loaded: the charge left is the one in the saved game.
TEST(MageVillage, ChargeBoughtIsCastNextTurnAndKeptInTheSavedGame) {
  // Ten steps, alternately right and left, use up the walk of 10 and end where it began, because
  // the number is even.
  std::string walk;
  for (int i = 0; i < 10; ++i) walk += Key(i % 2 == 0 ? "Right" : "Left");
  // The folder is kept in a variable so that the saved game can still be read from it after the
  // run.
  ReplayFolder folder;
  // Two purchases leave 100 - 50 = 50 T and two charges, and the cast uses one. The charges are
  // set to 0 between saving and loading, so the 1 expected below can come from the saved game
  // alone.
  const ReplayRun run =
      folder.Run(IntoTheVillage(100, 0) + Buy("1") + Buy("1") + Key("Esc") + Key("W") + Key("Z") +
                 Key("T") + Key("Space") + walk + "key Ctrl+S\nkey A\nkey N\n" +
                 SetHero("SpellCharges", "0") + "key Ctrl+L\nkey A\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans darf 10 Schritte gehen."));
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 1);
  EXPECT_EQ(Number(run, "Players[1].Gold"), 50);
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[2][2].X);
  // Reads the file itself, to show that a saved game with contents was written to disk.
  EXPECT_NE(ReadFile(std::filesystem::path(folder.Path()) / "A.sav"), "");
}

}  // namespace
