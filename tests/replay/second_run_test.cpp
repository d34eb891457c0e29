// A second run of the game in one process starts as the first did, whatever the first left behind.
#include <gtest/gtest.h>

#include <string>

#include "frontends/replay/state_variables.h"
#include "platform/display.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"

namespace {

using game_script::Key;
using game_script::NewGame;

struct RunEnd {
  std::string Trace;
  std::string State;
  pc::Page Screen;
};

RunEnd Play(const std::string& script) {
  const replay::ReplayResult result = walk_test::PlayInProcess(script);
  return {result.Trace, replay::DumpState(), pc::Display().Pages[0]};
}

TEST(SecondRun, StartsAsTheFirstWhateverTheRunBetweenLeftBehind) {
  // Anna rests and the run ends at Anna's next prompt; Bert's run stops while his character sheet
  // is open over the map, with the dialog's viewport set and the screen under it kept.
  const std::string anna = NewGame(3, {"Anna"}) + Key("R");
  const std::string bert = NewGame(4, {"Bert"}) + "key A\n";
  const RunEnd first = Play(anna);
  Play(bert);
  const RunEnd again = Play(anna);
  EXPECT_EQ(again.Trace, first.Trace);
  EXPECT_EQ(again.State, first.State);
  EXPECT_TRUE(again.Screen == first.Screen);
}

}  // namespace
