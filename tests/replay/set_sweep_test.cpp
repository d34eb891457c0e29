// Every variable a script can set, at the edges of what `set` takes, followed by random keys: the
// game copes with each or the run refuses the game at once. Under the sanitizers this is the sweep
// that finds a value the game cannot survive.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "frontends/replay/state_variables.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"
#include "support/temp_folder.h"

namespace {

constexpr int KeysAfterASet = 250;

// The keys the game's prompts answer to, and a few they do not.
const std::vector<std::string> SweepKeys = {
    "G",     "W",    "R",     "A",  "Z",    "K",    "F",  "H",      "J",      "N",        "1",
    "2",     "3",    "4",     "5",  "0",    "a",    "b",  "c",      "x",      "Esc",      "Enter",
    "Space", "Left", "Right", "Up", "Down", "Home", "F7", "Ctrl+L", "Ctrl+S", "Backspace"};

std::string RandomKeys(std::mt19937& random) {
  std::uniform_int_distribution<size_t> pick(0, SweepKeys.size() - 1);
  std::string script;
  for (int i = 0; i < KeysAfterASet; ++i) script += game_script::Key(SweepKeys[pick(random)]);
  return script;
}

// The edges of what `set` takes for a variable, as script values.
std::vector<std::string> Edges(const replay::StateVariable& variable) {
  if (variable.IsText) return {"", std::string(variable.MaxLength, 'W'), "A\x1b[2J\x01"};
  std::vector<std::string> edges = {std::to_string(variable.Min), std::to_string(variable.Max)};
  if (variable.Min < 0 && variable.Max > 0) edges.emplace_back("0");
  if (variable.Min + 1 < variable.Max) edges.push_back(std::to_string(variable.Min + 1));
  return edges;
}

class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentFolder() { std::filesystem::current_path(before_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path before_;
};

TEST(SetSweep, EveryVariableAtItsEdgesThenRandomKeys) {
  // Saves go into a folder of the sweep's own.
  const TempFolder saves("runenpfad-set-sweep");
  const CurrentFolder inSaves(saves.Path());
  std::mt19937 random(22);
  const std::string start = game_script::NewGame(3, {"Anna", "Bert"});
  for (const replay::StateVariable& variable : replay::StateVariables()) {
    if (!variable.Assign) continue;
    for (const std::string& value : Edges(variable)) {
      SCOPED_TRACE("set " + variable.Name + " " + value);
      const replay::ReplayResult result = walk_test::PlayInProcess(
          start + "set " + variable.Name + " " + value + "\n" + RandomKeys(random));
      // Played to its end, or refused before the game went on with what it cannot run.
      EXPECT_TRUE(result.ExitCode == 0 || result.ExitCode == 2)
          << result.ExitCode << " " << result.Failure;
    }
  }
}

}  // namespace
