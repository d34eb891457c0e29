// The passages between the main maps and into and out of the five sub-maps.
#include <gtest/gtest.h>

#include <string>

#include "core/board_data.h"
#include "support/board_test_helpers.h"
#include "support/game_script.h"
#include "support/walk_scripts.h"

namespace {

using namespace walk_test;
using game_script::NewGame;

// The field beside `field` from which a step in the direction `exit` leads onto it.
int FieldBefore(int map, int field, uint8_t exit) {
  return board_test::FieldBeside(map, field, board_test::Opposite(exit));
}

struct EdgeCase {
  int FromMap, EdgeField;
  uint8_t Entered;
  int ToMap, TargetField, X, Y;
};

class MapEdgePassage : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(MapEdgePassage, CarriesTheHeroOnAndTheWalkGoesOnThere) {
  const EdgeCase& edge = GetParam();
  const int from = FieldBefore(edge.FromMap, edge.EdgeField, edge.Entered);
  ASSERT_NE(from, 0);
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(edge.FromMap, from) + PresetSteps(3) +
                                  WalkKeys({LetterOf(edge.Entered)}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Picture")), edge.ToMap);
  EXPECT_EQ(Number(run, "ShownPicture"), edge.ToMap);
  EXPECT_EQ(Number(run, Hero("X")), edge.X);
  EXPECT_EQ(Number(run, Hero("Y")), edge.Y);
  EXPECT_EQ(Number(run, Hero("Region")), 0);
  EXPECT_EQ(Number(run, "CurrentField"), edge.TargetField);
  // The step onto the edge field was one of the three; the walk waits for the next.
  EXPECT_EQ(Number(run, "DiceRoll"), 2);
  EXPECT_TRUE(FindText(run, "Hans darf 2 Schritte gehen."));
}

INSTANTIATE_TEST_SUITE_P(TenPassages, MapEdgePassage,
                         ::testing::Values(EdgeCase{2, 22, ExitRight, 4, 13, 24, 170},
                                           EdgeCase{4, 14, ExitLeft, 2, 21, 631, 182},
                                           EdgeCase{3, 8, ExitDown, 4, 2, 132, 16},
                                           EdgeCase{4, 1, ExitUp, 3, 7, 143, 254},
                                           EdgeCase{3, 27, ExitRight, 5, 10, 26, 169},
                                           EdgeCase{5, 11, ExitLeft, 3, 26, 626, 169},
                                           EdgeCase{4, 48, ExitRight, 6, 12, 36, 82},
                                           EdgeCase{6, 13, ExitLeft, 4, 47, 618, 82},
                                           EdgeCase{5, 59, ExitDown, 6, 28, 360, 16},
                                           EdgeCase{6, 29, ExitUp, 5, 58, 350, 257}),
                         [](const ::testing::TestParamInfo<EdgeCase>& testCase) {
                           return "Map" + std::to_string(testCase.param.FromMap) + "Field" +
                                  std::to_string(testCase.param.EdgeField);
                         });

// The parameter is the region. Where each passage leads is pinned by the board tests; here the
// walk has to follow the table.
class SubMapPassage : public ::testing::TestWithParam<int> {};

TEST_P(SubMapPassage, TheEntranceLeadsInAndEndsTheWalk) {
  const SubMapRecord& sub = SubMaps[GetParam()];
  // Every entrance is a dead end: it is entered against its one exit.
  const uint8_t exit = Boards[sub.MainMap][sub.EntranceField].Exits;
  ASSERT_EQ(board_test::BitCount(exit), 1);
  const int from = board_test::FieldBeside(sub.MainMap, sub.EntranceField, exit);
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(sub.MainMap, from) + PresetSteps(4) +
                                  WalkKeys({LetterOf(board_test::Opposite(exit))}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Region")), sub.Region);
  EXPECT_EQ(Number(run, Hero("Picture")), sub.SubMap);
  EXPECT_EQ(Number(run, "ShownPicture"), sub.SubMap);
  EXPECT_EQ(Number(run, Hero("X")), Boards[sub.SubMap][sub.ArrivalField].X);
  EXPECT_EQ(Number(run, Hero("Y")), Boards[sub.SubMap][sub.ArrivalField].Y);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
  EXPECT_FALSE(FindText(run, "Hans darf 3 Schritte gehen."));
}

TEST_P(SubMapPassage, TheBottomEdgeLeadsOutAndEndsTheWalk) {
  const SubMapRecord& sub = SubMaps[GetParam()];
  const int above = FieldBefore(sub.SubMap, sub.ExitField, ExitDown);
  const ReplayRun run =
      RunReplay(NewGame(1) + PlaceHero(sub.SubMap, above) + PresetSteps(5) + WalkKeys("D"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Region")), 0);
  EXPECT_EQ(Number(run, Hero("Picture")), sub.MainMap);
  EXPECT_EQ(Number(run, "ShownPicture"), sub.MainMap);
  EXPECT_EQ(Number(run, Hero("X")), Boards[sub.MainMap][sub.BackField].X);
  EXPECT_EQ(Number(run, Hero("Y")), Boards[sub.MainMap][sub.BackField].Y);
  EXPECT_EQ(Number(run, "CurrentField"), sub.BackField);
  // Four steps were left, and yet the walk is over and the turn's prompt is back.
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_FALSE(FindText(run, "Hans darf 4 Schritte gehen."));
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

INSTANTIATE_TEST_SUITE_P(FiveSubMaps, SubMapPassage,
                         ::testing::Range(1, static_cast<int>(SubMaps.size())),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                           return "Region" + std::to_string(testCase.param);
                         });

}  // namespace
