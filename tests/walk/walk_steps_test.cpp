// One step from every field of every map in every direction lands where the paths lead.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/game_state.h"
#include "core/walk_directions.h"
#include "support/board_test_helpers.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"
#include "support/walk_scripts.h"

namespace {

using namespace walk_test;
using game_script::NewGame;

// Arrival on these fields carries the hero on at once; the passage tests follow him there.
constexpr uint16_t CarriesOn =
    MapEdge | SubMapEntrance | Shop | MageVillage | HorseStable | GuildOrBank | Healer;

struct Position {
  int X, Y;
  bool operator==(const Position&) const = default;
};

// What the board says a step from `field` towards `exit` reaches: the target of the field's long
// step in that direction, else the field beside it when the exit is open (0 for an exit off the
// map); nothing when the way is shut.
std::optional<int> FieldReached(int map, int field, uint8_t exit) {
  if ((Boards[map][field].Flags & LongStep) != 0) {
    for (const LongStepRecord& step : LongSteps) {
      if (step.Map == map && step.Field == field && step.Direction == exit) return step.TargetField;
    }
    return std::nullopt;
  }
  if ((Boards[map][field].Exits & exit) == 0) return std::nullopt;
  return board_test::FieldBeside(map, field, exit);
}

class StepFromEveryField : public ::testing::TestWithParam<int> {};

TEST_P(StepFromEveryField, GoesAlongTheExitsAndLongSteps) {
  const int map = GetParam();
  for (int field = 1; field <= FieldCount(map); ++field) {
    const Position start{Boards[map][field].X, Boards[map][field].Y};
    for (const WalkDirection& step : WalkDirections) {
      const char letter = LetterOf(step.Exit);
      SCOPED_TRACE("map " + std::to_string(map) + " field " + std::to_string(field) + " " + letter);
      PlayInProcess(NewGame(1) + PlaceHero(map, field) + PresetSteps(1) +
                    "set PreviousX -1\nset PreviousY -1\n" + WalkKeys({letter}) +
                    // A place reached is left at once; every other prompt ignores Esc.
                    "key Esc\n");
      const PlayerRecord& hero = Players[1];
      const Position now{hero.X, hero.Y};
      const std::optional<int> reached = FieldReached(map, field, step.Exit);
      if (!reached) {
        // The walk ignores the key and still waits for a step it can make.
        EXPECT_EQ(now, start);
        EXPECT_EQ(DiceRoll, 1);
        EXPECT_EQ(PreviousX, -1);
        continue;
      }
      EXPECT_EQ((Position{PreviousX, PreviousY}), start);
      EXPECT_EQ(DiceRoll, 0);
      if ((Boards[map][*reached].Flags & CarriesOn) == 0) {
        EXPECT_NE(now, start);
        EXPECT_EQ(FieldAt(map, hero.X, hero.Y), *reached);
        EXPECT_EQ(hero.Picture, map);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllMaps, StepFromEveryField, ::testing::Range(1, MapCount + 1),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                           return "Map" + std::to_string(testCase.param);
                         });

}  // namespace
