// A token is taken off the map only where it stands: on a map where every pixel differs from its
// neighbours, no patch of one spot turns up at another.
#include <gtest/gtest.h>

#include <string>

#include "core/board_data.h"
#include "core/game_state.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "pcx_writer.h"
#include "platform/display.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"
#include "support/case_name.h"
#include "support/game_script.h"
#include "support/map_on_screen.h"
#include "support/temp_folder.h"

namespace {

using game_script::Key;
using game_script::Set;

// A map whose pixels differ from their neighbours and from those of the other maps.
Canvas BusyMap(int map) {
  Canvas canvas;
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) canvas.Set(x, y, (7 * x + 13 * y + 5 * map) % 16);
  }
  return canvas;
}

// The maps of the cases: map 2 and two of the sub-maps.
constexpr int BusyMaps[] = {2, 9, 10};

struct TokenCase {
  const char* Name;
  std::string Play;
  const char* Event;  // drawn on the way
  int Map;            // shown at the end
};

class TokenSpots : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenSpots, NoPatchOfAnotherSpotIsLeftOnTheMap) {
  const TokenCase& c = GetParam();
  const TempFolder pictures("runenpfad-busy-map");
  for (int map : BusyMaps) {
    const std::string file = pictures.Path() + "/" + PictureFileName(map);
    ASSERT_TRUE(WriteFile(file, EncodePcx(BusyMap(map))));
  }
  const replay::ReplayResult result =
      replay::PlayReplay(replay::ParseScript(c.Play), pictures.Path());
  ASSERT_EQ(result.ExitCode, 0) << result.Failure;
  ASSERT_EQ(ShownPicture, c.Map);
  ASSERT_NE(result.Trace.find(std::string("\"") + c.Event + "\""), std::string::npos);
  EXPECT_EQ(PixelsOffTheMap(BusyMap(c.Map).Pixels), 0);
}

// A new game of Hans, on a field of map 2 at his next prompt, the map drawn afresh.
std::string HansFromField(int field) {
  return game_script::NewGame(7) + Set("Players[1].X", std::to_string(Boards[2][field].X)) +
         Set("Players[1].Y", std::to_string(Boards[2][field].Y)) + Set("ShownPicture", "0") +
         Key("W");
}

// Anna on the arrival field of sub-map 9 and Bert on map 2 in front of the entrance to sub-map
// 10, whose arrival field lies at the same place of the screen; Cora on sub-map 10. Bert's turn
// after the first round.
std::string HeroesOnTwoSubMaps() {
  const auto put = [](int p, int map, int field) {
    const std::string hero = "Players[" + std::to_string(p) + "].";
    return Set(hero + "Picture", std::to_string(map)) +
           Set(hero + "Region", std::to_string(map > MainMapCount ? map - MainMapCount : 0)) +
           Set(hero + "X", std::to_string(Boards[map][field].X)) +
           Set(hero + "Y", std::to_string(Boards[map][field].Y));
  };
  return game_script::NewGame(7, {"Anna", "Bert", "Cora"}) + put(1, 9, 2) + put(2, 2, 14) +
         put(3, 10, 5) + Set("ShownPicture", "0") + Key("W") + Key("W") + Key("W") + Key("W");
}

std::string StepTo(const std::string& arrow) {
  return Set("SpellSteps", "1") + Set("DiceRoll", "1") + Key("G") + Key(arrow);
}

// Hans, who never hits, with 1 life point: the first blow that hits him ends the fight.
std::string Weakened() {
  return Set("Players[1].LifePoints", "1") + Set("Players[1].HitChance", "0");
}

// Attacks and waits until the fight is over (the keys left over mean nothing at the prompt), then
// walks from the start field one step down, where nothing happens.
std::string FallAndWalkOn() {
  std::string keys;
  for (int round = 0; round < 20; ++round) keys += Key("K") + Key("Space");
  return keys + StepTo("Down");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenSpots,
    ::testing::Values(
        // The walk took the token off field 10 for the step; the guard of toll field 1 strikes
        // Hans down before it is drawn again, on the toll field.
        TokenCase{"OnATollFieldOnArrival",
                  HansFromField(10) + Weakened() + StepTo("Left") + Key("K") + FallAndWalkOn(),
                  "Hans ist im Kampf gefallen !", 2},
        // The fight at the end of the walk, with the token drawn on field 4; the start field
        // must not get field 4's patch, which the token drawn there next would keep.
        TokenCase{"AtTheEndOfAWalk",
                  HansFromField(3) + Weakened() + StepTo("Right") + FallAndWalkOn(),
                  "Hans ist im Kampf gefallen !", 2},
        // Heroes on the same place of two maps meet; Bert, who flees, must not be erased with the
        // patch of Anna's map, which Cora, in her turn on his map, would see.
        TokenCase{"AMeetingOfHeroesOnTwoMaps",
                  HeroesOnTwoSubMaps() + StepTo("Down") + Key("F") + Key("W"), "Bert trifft Anna",
                  10}),
    CaseName());

}  // namespace
