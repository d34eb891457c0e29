// One hero plays a game from the title to the victory: all fifteen inscriptions, then the guild.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/walk_directions.h"
#include "support/field_event_scripts.h"
#include "support/replay_harness.h"

namespace {

using namespace field_events;
using game_script::NewGame;

struct Step {
  char Direction;
  int Field;  // reached by the step
};

// Fields a walk may only end on: their events stop it or carry the hero elsewhere. A toll field
// may lie on the way; the walk stops there and goes on after the toll.
constexpr uint16_t EndsAWalk = SubMapEntrance | Shop | MageVillage | HorseStable | GuildOrBank |
                               Crossing | Healer | MapEdge | Inscription;

// The field one step in `direction` from field `from` of `map` leads to, or 0.
int StepFrom(int map, int from, const WalkDirection& direction) {
  const FieldRecord& field = Boards[map][from];
  if ((field.Flags & LongStep) != 0) {
    for (const LongStepRecord& step : LongSteps) {
      if (step.Map == map && step.Field == from && step.Direction == direction.Exit) {
        return step.TargetField;
      }
    }
    return 0;
  }
  if ((field.Exits & direction.Exit) == 0) return 0;
  return FieldAt(map, field.X + direction.Dx, field.Y + direction.Dy);
}

// A shortest way along the paths of one map that passes no field a walk must end on.
std::vector<Step> Way(int map, int from, int to) {
  std::map<int, Step> cameBy;
  std::queue<int> next;
  next.push(from);
  cameBy[from] = {' ', 0};
  while (!next.empty() && cameBy.count(to) == 0) {
    const int field = next.front();
    next.pop();
    if (field != from && (Boards[map][field].Flags & EndsAWalk) != 0) continue;
    for (const WalkDirection& direction : WalkDirections) {
      const int reached = StepFrom(map, field, direction);
      if (reached == 0 || cameBy.count(reached) != 0) continue;
      cameBy[reached] = {direction.Letter, field};
      next.push(reached);
    }
  }
  std::vector<Step> way;
  if (cameBy.count(to) == 0) return way;
  for (int field = to; field != from; field = cameBy[field].Field) {
    way.push_back({cameBy[field].Direction, field});
  }
  std::reverse(way.begin(), way.end());
  return way;
}

// Walks from one field to another, paying 5 Taler at every toll field on the way.
class Journey {
 public:
  void Travel(int map, int from, int to) {
    const std::vector<Step> way = Way(map, from, to);
    ASSERT_FALSE(way.empty()) << "no way on map " << map << " from " << from << " to " << to;
    std::string directions;
    for (const Step& step : way) {
      directions += step.Direction;
      if (step.Field != to && (Boards[map][step.Field].Flags & Toll) != 0) {
        script_ += Walk(directions) + Key("H");
        directions.clear();
      }
    }
    script_ += Walk(directions);
  }

  // Reads the three inscriptions of the sub-map of `region`, the nearest first, and walks out
  // by its bottom edge.
  void ReadSubMap(int region) {
    const SubMapRecord& subMap = SubMaps[region];
    std::vector<int> unread;
    for (int field = 1; field <= FieldCount(subMap.SubMap); ++field) {
      if ((Boards[subMap.SubMap][field].Flags & Inscription) != 0) unread.push_back(field);
    }
    int here = subMap.ArrivalField;
    while (!unread.empty()) {
      const auto nearest = std::min_element(unread.begin(), unread.end(), [&](int a, int b) {
        return Way(subMap.SubMap, here, a).size() < Way(subMap.SubMap, here, b).size();
      });
      Travel(subMap.SubMap, here, *nearest);
      // A key ends the pause and is used up by it.
      script_ += Key("Space");
      here = *nearest;
      unread.erase(nearest);
    }
    Travel(subMap.SubMap, here, subMap.ExitField);
  }

  // The way to some sub-maps would be long: the hero is put in front of the entrance.
  void PutInFrontOfTheEntrance(int region) {
    const SubMapRecord& subMap = SubMaps[region];
    script_ += PutHero(1, subMap.MainMap, subMap.BackField) + Key("W");
    Travel(subMap.MainMap, subMap.BackField, subMap.EntranceField);
  }

  void Add(const std::string& piece) { script_ += piece; }
  const std::string& Script() const { return script_; }

 private:
  std::string script_;
};

std::string WinningGame() {
  Journey game;
  game.Add(NewGame(5) + Set("Players[1].Gold", "1000"));
  // From the start field below the guild to the sub-map of map 2, over toll field 2.
  game.Travel(2, StartField, SubMaps[4].EntranceField);
  game.ReadSubMap(4);
  // Map 5, then the ferry to map 1 and its sub-map.
  game.PutInFrontOfTheEntrance(1);
  game.ReadSubMap(1);
  game.Travel(5, SubMaps[1].BackField, 57);
  game.Add(Key("J"));
  game.Travel(1, 14, SubMaps[5].EntranceField);
  game.ReadSubMap(5);
  game.PutInFrontOfTheEntrance(2);
  game.ReadSubMap(2);
  game.PutInFrontOfTheEntrance(3);
  game.ReadSubMap(3);
  // From map 4 over its left edge onto map 2, and up to the guild.
  game.Travel(4, SubMaps[3].BackField, 14);
  game.Travel(2, 21, 28);
  return game.Script();
}

std::vector<int> Pictures(const ReplayRun& run) {
  std::vector<int> pictures;
  for (const TracePicture& picture : PictureLines(run)) pictures.push_back(picture.Number);
  return pictures;
}

TEST(WonGame, AllFifteenInscriptionsAndTheGuildEndTheGameOnTheVictoryPicture) {
  const std::string script = WinningGame();
  ASSERT_FALSE(HasFatalFailure());
  std::ofstream("/tmp/i11/won.txt") << script;
  const ReplayRun run = RunReplay(script);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Trace.back().substr(run.Trace.back().find(' ') + 1), "exit 0");
  EXPECT_EQ(TimesDrawn(run, "Hans hat eine Inschrift gelesen"), 15);
  EXPECT_TRUE(FindText(run, "Fahrt beginnt ..."));
  EXPECT_EQ(Number(run, "Players[1].FormulaBits"), 0x7FFF);
  EXPECT_EQ(Number(run, "GameOver"), 1);

  // Each sub-map is shown when the hero enters it, the victory last, and no closing picture.
  const std::vector<int> pictures = Pictures(run);
  std::vector<int> visited;
  for (int picture : pictures) {
    if (picture >= 7 && picture <= 11 && std::count(visited.begin(), visited.end(), picture) == 0) {
      visited.push_back(picture);
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{10, 7, 11, 8, 9}));
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back(), 15);
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), 16), 0);
}

}  // namespace
