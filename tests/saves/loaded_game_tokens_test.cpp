// A loaded game's heroes meet on one spot without leaving a token behind on the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/board_data.h"
#include "core/game_state.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "platform/display.h"
#include "save_file_examples.h"
#include "saves_test_support.h"
#include "screen/pcx_reader.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"
#include "support/case_name.h"
#include "support/game_script.h"
#include "support/map_on_screen.h"
#include "support/replay_harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using game_script::Key;

// Hans's lines with another name, standing at (x, y) on a map.
std::vector<std::string> HeroLines(const std::string& name, int x, int y, int map) {
  const std::vector<std::string> hans = saves_test::HansLines();
  std::vector<std::string> hero(hans.begin() + saves_test::HeroLine(1) - 1, hans.end());
  hero[0] = name;
  hero[18] = std::to_string(x);
  hero[19] = std::to_string(y);
  hero[20] = std::to_string(map);
  hero[21] = std::to_string(map > MainMapCount ? map - MainMapCount : 0);
  return hero;
}

// Hans's toll table, then these heroes, saved in the turn of `current`.
std::string GameOf(int current, const std::vector<std::vector<std::string>>& heroes) {
  std::vector<std::string> lines = saves_test::HansLines();
  lines.resize(36);
  for (const std::string& line :
       {std::to_string(heroes.size()), std::to_string(current), std::string("0"), std::string("0"),
        std::string("0"), std::string("1")}) {
    lines.push_back(line);
  }
  for (const std::vector<std::string>& hero : heroes)
    lines.insert(lines.end(), hero.begin(), hero.end());
  return saves_test::FileOf(lines);
}

// Anna on field 2 of map 2 and Bert beside her on field 3.
std::string AnnaAndBert(int current) {
  return GameOf(current, {HeroLines("Anna", 96, 182, 2), HeroLines("Bert", 123, 182, 2)});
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

// Where the screen differs from the map loaded afresh, outside the current hero's token.
int PixelsOffTheShownMap() {
  const pc::Page shown = pc::Display().Pages[0];
  if (LoadPcxPicture(BuildFolder() + "/" + PictureFileName(ShownPicture)) != 0) {
    return -1;
  }
  const pc::Page map = pc::Display().Pages[0];
  pc::Display().Pages[0] = shown;
  return PixelsOffTheMap(map);
}

struct LoadedGame {
  const char* Name;
  std::string File;
  std::string Play;
  const char* Meeting;  // drawn on the way, or nullptr
};

class LoadedGameTokens : public ::testing::TestWithParam<LoadedGame> {};

// A hero whose token has not been drawn since the program started has no patch of the map under
// it to hand on to the hero who steps onto his spot, and the patches of the game before a load
// belong to where its heroes stood.
TEST_P(LoadedGameTokens, LeaveNothingOfThemOnTheMap) {
  const LoadedGame& c = GetParam();
  TempFolder folder("runenpfad-loaded-tokens");
  saves_test::WriteFile(fs::path(folder.Path()) / "A.sav", c.File);
  const replay::ReplayResult result = PlayIn(folder, c.Play);
  ASSERT_EQ(result.ExitCode, 0) << result.Failure;
  if (c.Meeting != nullptr) {
    EXPECT_NE(result.Trace.find(std::string("\"") + c.Meeting + "\""), std::string::npos);
  }
  EXPECT_EQ(PixelsOffTheShownMap(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadedGameTokens,
    ::testing::Values(
        // Bert's look at his sheet ends the first round; he steps onto Anna and flees, and Anna
        // walks on in her turn.
        LoadedGame{"AtTheStartInTheLastHerosTurn", AnnaAndBert(2),
                   "seed 1\n" + Key("Space") + Key("j") + Key("a") + Key("A") + Key("Space") +
                       StepTo("Left") + Key("F") + Key("W") + StepTo("Right"),
                   "Bert trifft Anna"},
        // Hans's first turn is his whole round; Anna, loaded, steps onto Bert and flees, and Bert
        // walks on in his turn.
        LoadedGame{"DuringAGameOfFewerHeroes", AnnaAndBert(1),
                   game_script::NewGame(saves_test::HansSeed) + Key("W") + Key("Ctrl+L") +
                       Key("a") + StepTo("Right") + Key("F") + Key("W") + StepTo("Left"),
                   "Anna trifft Bert"},
        // On map 8 a walk leaves a hero a pixel off the fields, where the patch under his token
        // takes in a pixel beside the path; Hans's patch from the start field does not fit there.
        LoadedGame{"OntoASpotThePatchOfTheGameBeforeDoesNotFit",
                   GameOf(1, {HeroLines("Hans", 484, 193, 8)}),
                   game_script::NewGame(saves_test::HansSeed) + Key("W") + Key("Ctrl+L") +
                       Key("a") + StepTo("Right"),
                   nullptr}),
    CaseName());

}  // namespace
