// The healers on maps 3 and 6: the cost of the lost life points, healing, and the way out.
#include <gtest/gtest.h>

#include <string>

#include "place_scripts.h"
#include "support/case_name.h"

namespace {

using namespace place_test;

// Hans walks up onto the healer of map 3 (from field 35) or of map 6 (from field 2).
std::string AtHealer(int map, const std::string& setUp, const std::string& keys) {
  return Visit(map, map == 3 ? 35 : 2, "U", setUp, keys);
}

std::string Life(int points, int most) {
  return SetHero("LifePoints", std::to_string(points)) +
         SetHero("MaxLifePoints", std::to_string(most));
}

TEST(Healer, NamesTheLossAndItsCostAndAsks) {
  const ReplayRun run = RunReplay(AtHealer(3, Life(0, 40) + Gold(20), ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ExpectDialogLines(run, 5,
                    {"Gold: 20", "Hans hat 40 LP", "verloren.", "Die Kosten für die",
                     "Heilung sind 13 T.", "", "  Ja        Nein"});
  ExpectPointer(run, {222, 350, 165, 172, 340, 170});
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  // Nothing new on the message line: the walk's message is the last one there.
  std::string lastMessage;
  for (const TraceText& line : TextLines(run))
    if (line.Y == 340 && line.Colour == 15) lastMessage = line.Text;
  EXPECT_EQ(lastMessage, "Hans darf 1 Schritte gehen.");
}

struct HealCase {
  const char* Name;
  int LifePoints, MaxLifePoints, Gold;
  std::string Loss, Cost, Answer;  // at (10, 15), (10, 45) and (10, 95)
  int LifePointsAfter, GoldAfter;
};

class Healing : public ::testing::TestWithParam<HealCase> {};

// "j" answers and Space ends the wait that follows.
TEST_P(Healing, CostsOneTalerForEveryThreeLifePoints) {
  const HealCase& heal = GetParam();
  const ReplayRun run = RunReplay(
      AtHealer(6, Life(heal.LifePoints, heal.MaxLifePoints) + Gold(heal.Gold), Keys({"j"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 15, heal.Loss));
  EXPECT_TRUE(DrawnAt(run, 10, 45, heal.Cost));
  EXPECT_TRUE(DrawnAt(run, 10, 95, heal.Answer));
  EXPECT_EQ(Number(run, Hero("LifePoints")), heal.LifePointsAfter);
  EXPECT_EQ(Number(run, Hero("Gold")), heal.GoldAfter);
  EXPECT_NE(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

INSTANTIATE_TEST_SUITE_P(
    Losses, Healing,
    ::testing::Values(HealCase{"OneLostIsFree", 39, 40, 0, "Hans hat 1 LP", "Heilung sind 0 T.",
                               "Hans ist geheilt.", 40, 0},
                      HealCase{"TwoLostIsFree", 38, 40, 5, "Hans hat 2 LP", "Heilung sind 0 T.",
                               "Hans ist geheilt.", 40, 5},
                      HealCase{"ThreeLostCostOne", 37, 40, 1, "Hans hat 3 LP", "Heilung sind 1 T.",
                               "Hans ist geheilt.", 40, 0},
                      HealCase{"FortyLostWith13", 0, 40, 13, "Hans hat 40 LP", "Heilung sind 13 T.",
                               "Hans ist geheilt.", 40, 0},
                      HealCase{"FortyLostWith12", 0, 40, 12, "Hans hat 40 LP", "Heilung sind 13 T.",
                               "Nicht genug Gold.", 0, 12},
                      // Counted in full, not in a byte, where it would be 44 LP for 14 T.
                      HealCase{"ThreeHundredLost", 0, 300, 100, "Hans hat 300 LP",
                               "Heilung sind 100 T.", "Hans ist geheilt.", 300, 0}),
    CaseName());

struct NoLossCase {
  const char* Name;
  int LifePoints, MaxLifePoints;
};

class NoHelpNeeded : public ::testing::TestWithParam<NoLossCase> {};

TEST_P(NoHelpNeeded, SaysSoAsksNothingAndWaits) {
  const NoLossCase& hero = GetParam();
  const std::string setUp = Life(hero.LifePoints, hero.MaxLifePoints) + Gold(9);
  const ReplayRun run = RunReplay(AtHealer(3, setUp, ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ExpectDialogLines(run, 5, {"Gold: 9", "Hans benötigt", "keine Hilfe."});
  EXPECT_FALSE(FindText(run, "  Ja        Nein"));
  EXPECT_NE(TextLines(run).back().Text, "Hans ist an der Reihe.");

  const ReplayRun after = RunReplay(AtHealer(3, setUp, Keys({"Space"})));
  ASSERT_EQ(after.ExitCode, 0) << after.Errors;
  EXPECT_EQ(TextLines(after).back().Text, "Hans ist an der Reihe.");
  EXPECT_EQ(Number(after, Hero("LifePoints")), hero.LifePoints);
  EXPECT_EQ(Number(after, Hero("Gold")), 9);
}

// Above the maximum (only an edited save holds such a hero) counts as nothing lost, not as a loss
// of 255 in a byte.
INSTANTIATE_TEST_SUITE_P(Heroes, NoHelpNeeded,
                         ::testing::Values(NoLossCase{"FullLifePoints", 40, 40},
                                           NoLossCase{"AboveTheMaximum", 41, 40}),
                         CaseName());

struct WayOutCase {
  int Map, FrontY;
};

class HealerWayOut : public ::testing::TestWithParam<WayOutCase> {};

// "Nein" closes the dialog at once: the turn's prompt comes back without another key.
TEST_P(HealerWayOut, NeinChangesNothingAndLeavesTheHeroInFront) {
  const WayOutCase& healer = GetParam();
  const ReplayRun run = RunReplay(AtHealer(healer.Map, Life(10, 40) + Gold(50), Keys({"n"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
  EXPECT_EQ(Number(run, Hero("LifePoints")), 10);
  EXPECT_EQ(Number(run, Hero("Gold")), 50);
  ExpectInFront(run, healer.FrontY);
}

INSTANTIATE_TEST_SUITE_P(Maps, HealerWayOut,
                         ::testing::Values(WayOutCase{3, 235}, WayOutCase{6, 192}),
                         [](const auto& testCase) {
                           return "Map" + std::to_string(testCase.param.Map);
                         });

}  // namespace
