// The passages between the main maps and into and out of the five sub-maps.
#include <gtest/gtest.h>

#include <string>

#include "../board/board_test_helpers.h"
#include "board/board_data.h"
#include "game_script.h"
#include "walk_scripts.h"

namespace {

using namespace walk_test;
using game_script::NewGame;

// The field beside `field` from which a step in the direction `exit` leads onto it.
int FieldBefore(int map, int field, uint8_t exit) {
  const uint8_t back = board_test::StepOf(exit).Back;
  return board_test::FieldBeside(map, field, back);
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
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return "Map" + std::to_string(info.param.FromMap) + "Field" +
                                  std::to_string(info.param.EdgeField);
                         });

struct SubMapCase {
  int MainMap, Entrance, Region, SubMap, Arrival, ArrivalX, ArrivalY, Exit, Back, BackX, BackY;
};

constexpr SubMapCase SubMapCases[] = {
    {5, 34, 1, 7, 20, 376, 258, 19, 33, 485, 147}, {6, 45, 2, 8, 2, 376, 259, 1, 44, 468, 225},
    {4, 35, 3, 9, 2, 376, 258, 1, 34, 402, 82},    {2, 15, 4, 10, 2, 376, 258, 1, 14, 469, 226},
    {1, 1, 5, 11, 2, 376, 258, 1, 2, 147, 104},
};

class SubMapPassage : public ::testing::TestWithParam<SubMapCase> {};

TEST_P(SubMapPassage, TheEntranceLeadsInAndEndsTheWalk) {
  const SubMapCase& sub = GetParam();
  // Every entrance is a dead end: it is entered against its one exit.
  const uint8_t exit = Boards[sub.MainMap][sub.Entrance].Exits;
  ASSERT_EQ(board_test::BitCount(exit), 1);
  const int from = board_test::FieldBeside(sub.MainMap, sub.Entrance, exit);
  const ReplayRun run = RunReplay(NewGame(1) + PlaceHero(sub.MainMap, from) + PresetSteps(4) +
                                  WalkKeys({LetterOf(board_test::StepOf(exit).Back)}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Region")), sub.Region);
  EXPECT_EQ(Number(run, Hero("Picture")), sub.SubMap);
  EXPECT_EQ(Number(run, "ShownPicture"), sub.SubMap);
  EXPECT_EQ(Number(run, Hero("X")), sub.ArrivalX);
  EXPECT_EQ(Number(run, Hero("Y")), sub.ArrivalY);
  EXPECT_EQ(board_test::FieldAt(sub.SubMap, sub.ArrivalX, sub.ArrivalY), sub.Arrival);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
  EXPECT_FALSE(FindText(run, "Hans darf 3 Schritte gehen."));
}

TEST_P(SubMapPassage, TheBottomEdgeLeadsOutAndEndsTheWalk) {
  const SubMapCase& sub = GetParam();
  const int above = FieldBefore(sub.SubMap, sub.Exit, ExitDown);
  const ReplayRun run =
      RunReplay(NewGame(1) + PlaceHero(sub.SubMap, above) + PresetSteps(5) + WalkKeys("D"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Region")), 0);
  EXPECT_EQ(Number(run, Hero("Picture")), sub.MainMap);
  EXPECT_EQ(Number(run, "ShownPicture"), sub.MainMap);
  EXPECT_EQ(Number(run, Hero("X")), sub.BackX);
  EXPECT_EQ(Number(run, Hero("Y")), sub.BackY);
  EXPECT_EQ(Number(run, "CurrentField"), sub.Back);
  // Four steps were left, and yet the walk is over and the turn's prompt is back.
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_FALSE(FindText(run, "Hans darf 4 Schritte gehen."));
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

INSTANTIATE_TEST_SUITE_P(FiveSubMaps, SubMapPassage, ::testing::ValuesIn(SubMapCases),
                         [](const ::testing::TestParamInfo<SubMapCase>& info) {
                           return "Region" + std::to_string(info.param.Region);
                         });

}  // namespace
