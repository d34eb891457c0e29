// A loaded game's heroes meet on one spot without leaving a token behind on the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/board_data.h"
#include "core/game_state.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "game_script.h"
#include "platform/display.h"
#include "replay_harness.h"
#include "save_file_examples.h"
#include "saves_test_support.h"
#include "screen/pcx_reader.h"
#include "screen/pictures.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using game_script::Key;

// The 27 lines of a fresh Krieger standing at (x, 182) of map 2.
std::vector<std::string> HeroOnMapTwo(const std::string& name, int x) {
  return {name,
          "1",
          "40",
          "40",
          "1",
          "0",
          "0",
          "0",
          "90",
          "7",
          "0",
          "0",
          "0",
          "3",
          "0",
          "0",
          "0",
          "6",
          std::to_string(x),
          "182",
          "2",
          "0",
          "0",
          "0",
          "0",
          "0",
          "1"};
}

// Anna on field 2 of map 2 and Bert beside her on field 3, saved in the turn of `current`.
std::string AnnaAndBert(int current) {
  std::vector<std::string> lines = saves_test::HansLines();
  lines.resize(36);
  for (const char* line : {"2", current == 1 ? "1" : "2", "0", "0", "0", "1"})
    lines.push_back(line);
  for (const std::string& line : HeroOnMapTwo("Anna", 96)) lines.push_back(line);
  for (const std::string& line : HeroOnMapTwo("Bert", 123)) lines.push_back(line);
  return saves_test::FileOf(lines);
}

// A walk of one preset step.
std::string StepTo(const std::string& arrow) {
  return "set SpellSteps 1\nset DiceRoll 1\n" + Key("G") + Key(arrow);
}

// Plays the script in process with the game's pictures, the folder as the current directory.
replay::ReplayResult PlayIn(const TempFolder& folder, const std::string& script) {
  const fs::path before = fs::current_path();
  fs::current_path(folder.Path());
  replay::ReplayResult result = replay::PlayReplay(replay::ParseScript(script), BuildFolder());
  fs::current_path(before);
  return result;
}

// The pixels of the shown map that differ from the picture as loaded afresh, leaving out the
// current hero's token, the toolbar and the message line.
int PixelsOffTheMap() {
  const pc::Page shown = pc::Display().Pages[0];
  if (LoadPcxPicture(BuildFolder() + "/bild" + std::to_string(ShownPicture) + ".pcx") != 0) {
    return -1;
  }
  const pc::Page& map = pc::Display().Pages[0];
  const PlayerRecord& hero = Players[CurrentPlayer];
  int off = 0;
  for (int y = 0; y < 295; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      const bool token = x >= hero.X - 7 && x <= hero.X - 2 && y >= hero.Y - 3 && y <= hero.Y + 3;
      if (!token && shown[y * pc::ScreenWidth + x] != map[y * pc::ScreenWidth + x]) ++off;
    }
  }
  return off;
}

struct LoadedMeeting {
  const char* Name;
  int CurrentInTheFile;
  std::string Play;
  const char* Meeting;
};

class LoadedGameTokens : public ::testing::TestWithParam<LoadedMeeting> {};

// A hero whose token has not been drawn since the program started has no patch of the map under
// it to hand on to the hero who steps onto his spot.
TEST_P(LoadedGameTokens, AMeetingLeavesNoTokenOnTheMap) {
  const LoadedMeeting& c = GetParam();
  TempFolder folder("runenpfad-loaded-tokens");
  saves_test::WriteFile(fs::path(folder.Path()) / "A.sav", AnnaAndBert(c.CurrentInTheFile));
  const replay::ReplayResult result = PlayIn(folder, c.Play);
  ASSERT_EQ(result.ExitCode, 0) << result.Failure;
  EXPECT_NE(result.Trace.find(std::string("\"") + c.Meeting + "\""), std::string::npos);
  EXPECT_EQ(PixelsOffTheMap(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadedGameTokens,
    ::testing::Values(
        // Bert's look at his sheet ends the first round; he steps onto Anna and flees, and Anna
        // walks on in her turn.
        LoadedMeeting{"AtTheStartInTheLastHerosTurn", 2,
                      "seed 1\n" + Key("Space") + Key("j") + Key("a") + Key("A") + Key("Space") +
                          StepTo("Left") + Key("F") + Key("W") + StepTo("Right"),
                      "Bert trifft Anna"},
        // Hans's first turn is his whole round; Anna, loaded, steps onto Bert and flees, and Bert
        // walks on in his turn.
        LoadedMeeting{"DuringAGameOfFewerHeroes", 1,
                      game_script::NewGame(saves_test::HansSeed) + Key("W") + Key("Ctrl+L") +
                          Key("a") + StepTo("Right") + Key("F") + Key("W") + StepTo("Left"),
                      "Anna trifft Bert"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
