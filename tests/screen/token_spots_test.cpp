// A token is taken off the map only where it stands: on a map where every pixel differs from its
// neighbours, no patch of one spot turns up at another.
#include <gtest/gtest.h>

#include <string>

#include "board/board_data.h"
#include "core/game_state.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "game_script.h"
#include "map_on_screen.h"
#include "pcx_writer.h"
#include "platform/display.h"
#include "screen/pictures.h"
#include "temp_folder.h"

namespace {

using game_script::Key;
using game_script::Set;

Canvas BusyMap() {
  Canvas canvas;
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) canvas.Set(x, y, (7 * x + 13 * y) % 16);
  }
  return canvas;
}

struct TokenCase {
  const char* Name;
  std::string Play;  // after a new game of Hans
};

class TokenSpots : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenSpots, NoPatchOfAnotherSpotIsLeftOnTheMap) {
  const TempFolder pictures("runenpfad-busy-map");
  const Canvas map = BusyMap();
  ASSERT_TRUE(WriteFile(pictures.Path() + "/bild2.pcx", EncodePcx(map)));
  const replay::ReplayResult result = replay::PlayReplay(
      replay::ParseScript(game_script::NewGame(7) + GetParam().Play), pictures.Path());
  ASSERT_EQ(result.ExitCode, 0) << result.Failure;
  ASSERT_EQ(ShownPicture, 2);
  ASSERT_NE(result.Trace.find("Hans ist im Kampf gefallen !"), std::string::npos);
  EXPECT_EQ(PixelsOffTheMap(map.Pixels), 0);
}

// Hans on a field of map 2 at his next prompt, the map drawn afresh.
std::string FromField(int field) {
  return Set("Players[1].X", std::to_string(Boards[2][field].X)) +
         Set("Players[1].Y", std::to_string(Boards[2][field].Y)) + Set("ShownPicture", "0") +
         Key("W");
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
    Falls, TokenSpots,
    ::testing::Values(
        // The walk took the token off field 10 for the step; the guard of toll field 1 strikes
        // Hans down before it is drawn again, on the toll field.
        TokenCase{"OnATollFieldOnArrival",
                  FromField(10) + Weakened() + StepTo("Left") + Key("K") + FallAndWalkOn()},
        // The fight at the end of the walk, with the token drawn on field 4; the start field
        // must not get field 4's patch, which the token drawn there next would keep.
        TokenCase{"AtTheEndOfAWalk",
                  FromField(3) + Weakened() + StepTo("Right") + FallAndWalkOn()}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
