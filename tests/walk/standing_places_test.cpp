// The places a hero can stand on: from each of them, every step the game's walk makes ends on one
// of them again, so a game loaded with its hero there stays one that can be saved and loaded.
#include "core/standing_places.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/game_state.h"
#include "core/walk_directions.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"
#include "support/walk_scripts.h"

namespace {

using namespace walk_test;
using game_script::NewGame;

std::string Where(const StandingPlace& place) {
  return "map " + std::to_string(place.Map) + " at " + std::to_string(place.X) + "," +
         std::to_string(place.Y);
}

TEST(StandingPlaces, LieOnFieldsOfTheirMapsAtMostAFewPixelsOff) {
  ASSERT_TRUE(MayStandAt(StartMap, Boards[StartMap][StartField].X, Boards[StartMap][StartField].Y));
  for (const StandingPlace& place : StandingPlaces()) {
    SCOPED_TRACE(Where(place));
    const int field = FieldAt(place.Map, place.X, place.Y);
    ASSERT_NE(field, 0);
    const FieldRecord& record = Boards[place.Map][field];
    EXPECT_LE(std::abs(record.X - place.X), WalkDrift);
    EXPECT_LE(std::abs(record.Y - place.Y), WalkDrift);
    // The walk carries a hero on from these at once.
    EXPECT_EQ(record.Flags & (MapEdge | SubMapEntrance), 0);
  }
}

TEST(StandingPlaces, ASubMapIsNoPlaceOfAMainMapAndNoPlaceIsOffTheBoard) {
  const StandingPlace inside = StandingPlaces().back();
  EXPECT_FALSE(MayStandAt(0, inside.X, inside.Y));
  EXPECT_FALSE(MayStandAt(MapCount + 1, inside.X, inside.Y));
  EXPECT_FALSE(MayStandAt(inside.Map, inside.X + 1000, inside.Y));
}

// Every step in every direction from every place, played by the game itself: Esc leaves a place,
// "n" turns back from the ferry; a toll field's or a fight's question is left unanswered, with the
// hero standing where it found him. From each place some step leads away: a walk, once begun,
// must use all its steps.
TEST(StandingPlaces, EveryStepFromOneEndsOnOneAgain) {
  for (const StandingPlace& place : StandingPlaces()) {
    bool movedAway = false;
    for (const WalkDirection& step : WalkDirections) {
      PlayInProcess(NewGame(1) + PlaceHeroAt(1, place.Map, place.X, place.Y) + PresetSteps(1) +
                    WalkKeys({LetterOf(step.Exit)}) + "key Esc\nidle 1\nkey n\nidle 1\n");
      const PlayerRecord& hero = Players[1];
      EXPECT_TRUE(MayStandAt(hero.Picture, hero.X, hero.Y))
          << "from " << Where(place) << " " << LetterOf(step.Exit) << " to "
          << Where({hero.Picture, hero.X, hero.Y});
      EXPECT_EQ(hero.Region, RegionOfMap(hero.Picture));
      movedAway = movedAway || StandingPlace{hero.Picture, hero.X, hero.Y} != place;
    }
    EXPECT_TRUE(movedAway) << Where(place);
  }
}

}  // namespace
