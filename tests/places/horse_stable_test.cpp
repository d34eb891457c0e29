// The horse stable on map 5: buying the horse, selling it back, and the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_state.h"
#include "place_scripts.h"
#include "support/case_name.h"
#include "support/in_process_replay.h"

namespace {

using namespace place_test;

// Hans walks up from field 15 of map 5 onto the stable's field 16.
std::string AtStable(const std::string& setUp, const std::string& keys) {
  return Visit(5, 15, "U", setUp, keys);
}

TEST(HorseStable, OffersAHorseWithThePointerOnNein) {
  // 7 T is far below the price: the offer is made whatever the hero owns, and his gold matters
  // once he says yes.
  const ReplayRun run = RunReplay(AtStable(Gold(7), ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans ist in einem Pferdestall."));
  ExpectDialogLines(
      run, 5, {"Gold: 7 T", "", "Ein Pferd kostet 250 T.", "Kaufen ?", "", "  Ja        Nein"});
  ExpectPointer(run, {222, 350, 155, 162, 340, 160});
  // The visit stopped the walk before the question.
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

TEST(HorseStable, OffersToBuyBackTheHorseOfAHeroWhoHasOne) {
  const ReplayRun run = RunReplay(AtStable(SetHero("HasHorse", "1"), ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // The rows are ten apart and the empty string holds a place, so "Ja" and "Nein" land on row 55,
  // the same row as in the offer to buy.
  ExpectDialogLines(run, 25, {"Hans hat ein Pferd.", "Verkaufen ?", "", "  Ja        Nein"});
  EXPECT_FALSE(FindText(run, "Ein Pferd kostet 250 T."));
}

struct PurchaseCase {
  const char* Name;
  int Gold;
  std::string Answer;  // at (10, 75)
  bool Horse;
  int GoldAfter;
};

class HorsePurchase : public ::testing::TestWithParam<PurchaseCase> {};

// The answer waits for a key; Space ends the visit.
TEST_P(HorsePurchase, CostsTwoHundredAndFifty) {
  const PurchaseCase& buy = GetParam();
  // The first replay stops on the answer, to show that the visit still waits. The second adds
  // Space, to show that this key ends it.
  const ReplayRun run = RunReplay(AtStable(Gold(buy.Gold), Keys({"j"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 75, buy.Answer));
  EXPECT_EQ(Number(run, Hero("HasHorse")), buy.Horse ? 1 : 0);
  EXPECT_EQ(Number(run, Hero("Gold")), buy.GoldAfter);
  // The gold line stays as it was.
  EXPECT_EQ(TimesDrawn(run, "Gold: " + std::to_string(buy.Gold) + " T"), 1);
  // After a refusal both amounts are equal, and the line drawn at the start would be found. The
  // check therefore applies to a real purchase: after 1000 - 250, "Gold: 750 T" must not appear.
  if (buy.GoldAfter != buy.Gold) {
    EXPECT_FALSE(FindText(run, "Gold: " + std::to_string(buy.GoldAfter) + " T"));
  }
  EXPECT_NE(TextLines(run).back().Text, "Hans ist an der Reihe.");

  const ReplayRun after = RunReplay(AtStable(Gold(buy.Gold), Keys({"j", "Space"})));
  ASSERT_EQ(after.ExitCode, 0) << after.Errors;
  EXPECT_EQ(TextLines(after).back().Text, "Hans ist an der Reihe.");
  ExpectInFront(after, 125);
}

// 250 T is just enough and leaves 0, while 249 T is one short and stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Gold, HorsePurchase,
    ::testing::Values(PurchaseCase{"Exactly250", 250, "Pferd gekauft.", true, 0},
                      PurchaseCase{"Only249", 249, "Zu teuer.", false, 249},
                      PurchaseCase{"Plenty", 1000, "Pferd gekauft.", true, 750}),
    CaseName());

TEST(HorseStable, NeinClosesAtOnceAndChangesNothing) {
  for (const std::string horse : {"0", "1"}) {
    SCOPED_TRACE(horse);
    // 300 T would pay for a horse, so without one it is the "n" that prevents the purchase and not
    // a lack of gold.
    const ReplayRun run = RunReplay(AtStable(Gold(300) + SetHero("HasHorse", horse), Keys({"n"})));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
    // Compared as text, because the loop variable is the very string that the script set.
    EXPECT_EQ(run.State.at(Hero("HasHorse")), horse);
    EXPECT_EQ(Number(run, Hero("Gold")), 300);
    ExpectInFront(run, 125);
  }
}

// Many seeds, played in the test process for speed: the stable pays 50 + a roll of 0..39.
TEST(HorseStable, BuysTheHorseBackForFiftyToEightyNine) {
  // A set drops repeated prices, so comparing it with all of 50 to 89 proves two things: no price
  // falls outside the range, and each of the 40 turns up within the 400 seeds.
  std::set<int> paid;
  for (int seed = 1; seed <= 400; ++seed) {
    // Even the best price keeps the gold below its limit, 65400 + 89 = 65489, so the difference
    // taken below is the full price.
    walk_test::PlayInProcess(
        Visit(5, 15, "U", Gold(65400) + SetHero("HasHorse", "1"), "key j\n", seed));
    EXPECT_FALSE(Players[1].HasHorse);
    paid.insert(Players[1].Gold - 65400);
  }
  std::set<int> expected;
  for (int taler = 50; taler <= 89; ++taler) expected.insert(taler);
  EXPECT_EQ(paid, expected);
}

TEST(HorseStable, TheSaleStopsTheGoldAt65535) {
  const ReplayRun run =
      RunReplay(AtStable(Gold(65500) + SetHero("HasHorse", "1"), Keys({"j", "Space"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 75, "Pferd verkauft."));
  EXPECT_EQ(Number(run, Hero("Gold")), 65535);
  EXPECT_EQ(Number(run, Hero("HasHorse")), 0);
}

TEST(HorseStable, AfterTheSaleTheNextVisitOffersAHorseAgain) {
  // The same script sets the hero back on field 15 and walks him up again, so the second visit
  // sees the state that the sale left.
  const ReplayRun run = RunReplay(AtStable(SetHero("HasHorse", "1"), Keys({"j", "Space"})) +
                                  walk_test::PlaceHero(5, 15) + walk_test::PresetSteps(1) +
                                  walk_test::WalkKeys("U") + "idle 1\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // One drawing of each text means one visit of each kind. If the horse were still his, the first
  // count would be 2 and the second 0.
  EXPECT_EQ(TimesDrawn(run, "Hans hat ein Pferd."), 1);
  EXPECT_EQ(TimesDrawn(run, "Ein Pferd kostet 250 T."), 1);
}

}  // namespace
