// The window's command line, the saves folder of an installed game and where the pictures are.
#include "frontends/sdl/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Parsed options are flattened into one line of text, so that a single comparison per case also
// catches a field that changed unasked. An error replaces the whole line, and values at their
// default, such as a pace of 250, are left out. The other tests ask for the data folder and the
// picture folder directly. Those answers depend on XDG_DATA_HOME, HOME and the current folder,
// which belong to the whole process, so a test has to set what it relies on before it asks.
std::string Describe(const window::CommandLine& line) {
  if (!line.Error.empty()) return "error: " + line.Error;
  std::string computer;
  // The first hero brings the label and later ones a comma, so heroes 2 and 4 give " computer=2,4"
  // and an empty list adds nothing.
  for (const int hero : line.ComputerHeroes)
    computer += (computer.empty() ? " computer=" : ",") + std::to_string(hero);
  if (line.ComputerPace != 250) computer += " pace=" + std::to_string(line.ComputerPace);
  return "saves=" + line.SavesFolder + (line.MakeSavesFolder ? " (made)" : "") +
         " record=" + line.Recording + (line.Seed ? " seed=" + std::to_string(*line.Seed) : "") +
         (line.KeyBar ? "" : " no-bar") + (line.Help ? " help" : "") +
         (line.Version ? " version" : "") + computer;
}

TEST(CommandLineTest, OptionsAndTheirMistakes) {
  // Fixes the folder that --data-folder resolves to, whatever the environment of the person
  // running the tests.
  setenv("XDG_DATA_HOME", "/home/anna/.data", 1);
  struct Case {
    std::vector<std::string> Arguments;
    const char* Expected;
  };
  // Limits are tried on both sides: 4294967295, the largest 32-bit number, is taken as a seed and
  // 4294967296 refused. Seed 0 must still show up as given, which is why it differs from no seed
  // at all.
  const Case cases[] = {
      {{}, "saves= record="},
      {{"--dir", "spiele"}, "saves=spiele record="},
      {{"--data-folder"}, "saves=/home/anna/.data/runenpfad (made) record="},
      {{"--record", "a.txt", "--dir", "x"}, "saves=x record=a.txt"},
      {{"--help"}, "saves= record= help"},
      {{"--version"}, "saves= record= version"},
      {{"--dir"}, "error: --dir needs a value"},
      {{"--record", ""}, "error: --record needs a value"},
      {{"--dir", "a", "--data-folder"}, "error: give the saves folder once"},
      {{"spiel.sav"}, "error: unknown argument \"spiel.sav\""},
      {{"-h"}, "error: unknown argument \"-h\""},
      {{"--seed", "5", "--record", "r.txt"}, "saves= record=r.txt seed=5"},
      {{"--seed", "0"}, "saves= record= seed=0"},
      {{"--seed", "4294967295"}, "saves= record= seed=4294967295"},
      {{"--seed", "4294967296"},
       "error: --seed takes a number from 0 to 4294967295, not \"4294967296\""},
      {{"--seed", "-1"}, "error: --seed takes a number from 0 to 4294967295, not \"-1\""},
      {{"--seed", "5x"}, "error: --seed takes a number from 0 to 4294967295, not \"5x\""},
      {{"--seed"}, "error: --seed needs a value"},
      {{"--no-key-bar", "--dir", "d"}, "saves=d record= no-bar"},
      {{"--computer", "2,4"}, "saves= record= computer=2,4"},
      {{"--computer", "1"}, "saves= record= computer=1"},
      {{"--computer", "1,2,3,4", "--computer-pace", "0"}, "saves= record= computer=1,2,3,4 pace=0"},
      {{"--computer-pace", "60000"}, "saves= record= pace=60000"},
      {{"--computer", "5"}, "error: --computer takes heroes 1 to 4 with commas between, not \"5\""},
      {{"--computer", "2,"},
       "error: --computer takes heroes 1 to 4 with commas between, not \"2,\""},
      {{"--computer", "24"},
       "error: --computer takes heroes 1 to 4 with commas between, not \"24\""},
      {{"--computer"}, "error: --computer needs a value"},
      {{"--computer-pace", "60001"},
       "error: --computer-pace takes milliseconds from 0 to 60000, not \"60001\""},
      {{"--computer-pace", "fast"},
       "error: --computer-pace takes milliseconds from 0 to 60000, not \"fast\""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.Arguments) shown += argument + " ";
    // Names the arguments in a failure message, since the cases share one check.
    SCOPED_TRACE(shown);
    EXPECT_EQ(Describe(window::ParseCommandLine(c.Arguments)), c.Expected);
  }
}

TEST(CommandLineTest, TheDataFolderFollowsTheXdgRules) {
  // HOME is set first so that the fallback has a known answer once XDG_DATA_HOME no longer counts.
  setenv("HOME", "/home/bert", 1);
  setenv("XDG_DATA_HOME", "/srv/daten", 1);
  EXPECT_EQ(window::UserDataFolder(), fs::path("/srv/daten/runenpfad"));
  // A relative XDG_DATA_HOME does not count, nor an empty one.
  setenv("XDG_DATA_HOME", "daten", 1);
  EXPECT_EQ(window::UserDataFolder(), fs::path("/home/bert/.local/share/runenpfad"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(window::UserDataFolder(), fs::path("/home/bert/.local/share/runenpfad"));
}

// Without a home the saves would go into whatever folder the game was started from.
TEST(CommandLineTest, TheDataFolderWithoutAHomeIsRefused) {
  const char* home = std::getenv("HOME");
  // The text is copied because the pointer from getenv may go stale when the variable is changed
  // below. An empty optional means HOME was not set, which is different from set but empty.
  const std::optional<std::string> homeBefore =
      home ? std::optional<std::string>(home) : std::nullopt;
  // With this variable gone, HOME alone decides the result.
  unsetenv("XDG_DATA_HOME");
  // An empty name and two relative ones: none of them is an absolute path.
  for (const char* noHome : {"", "bert", "./bert"}) {
    SCOPED_TRACE(noHome);
    setenv("HOME", noHome, 1);
    EXPECT_EQ(window::UserDataFolder(), std::nullopt);
    // The parser passes the missing folder on as an error that names the way out, instead of
    // returning an empty saves folder.
    EXPECT_EQ(window::ParseCommandLine({"--data-folder"}).Error,
              "--data-folder: neither XDG_DATA_HOME nor HOME names a folder (give --dir DIR)");
  }
  unsetenv("HOME");
  EXPECT_EQ(window::UserDataFolder(), std::nullopt);
  // An absolute XDG_DATA_HOME is enough by itself, even with HOME unset.
  setenv("XDG_DATA_HOME", "/srv/daten", 1);
  EXPECT_EQ(window::UserDataFolder(), fs::path("/srv/daten/runenpfad"));
  unsetenv("XDG_DATA_HOME");
  // EXPECT failures do not leave the function, so this line is still reached after one. If HOME
  // was unset before, it stays unset.
  if (homeBefore) setenv("HOME", homeBefore->c_str(), 1);
}

// A build keeps its pictures beside the executables; an installed game in share/runenpfad.
TEST(CommandLineTest, PicturesAreFoundInTheCurrentFolderInABuildOrInAnInstall) {
  TempFolder folder("runenpfad-pictures");
  const fs::path root = folder.Path();
  fs::create_directories(root / "build");
  fs::create_directories(root / "prefix/bin");
  fs::create_directories(root / "prefix/share/runenpfad");
  fs::create_directories(root / "elsewhere");
  // One byte is enough here: the search succeeds although the file holds no real picture.
  std::ofstream(root / "build/bild14.pcx") << "x";
  std::ofstream(root / "prefix/share/runenpfad/bild14.pcx") << "x";
  const fs::path startedIn = fs::current_path();
  // Starting where no picture lies makes the next two answers depend on the executable's path
  // alone. The executables themselves are not created.
  fs::current_path(root / "elsewhere");
  EXPECT_EQ(window::PictureFolder(root / "build/runenpfad"), root / "build");
  // From prefix/bin the search goes up one level and down into share/runenpfad.
  EXPECT_EQ(window::PictureFolder(root / "prefix/bin/runenpfad"), root / "prefix/share/runenpfad");
  fs::current_path(root / "build");
  // The same executable now yields the build folder: pictures in the current folder win over the
  // installed ones.
  EXPECT_EQ(window::PictureFolder(root / "prefix/bin/runenpfad"), root / "build");
  // A lone executable elsewhere finds none.
  fs::current_path(root / "elsewhere");
  EXPECT_EQ(window::PictureFolder(root / "elsewhere/runenpfad"), std::nullopt);
  // The current folder is shared by the process, so later tests would otherwise run in the
  // temporary one.
  fs::current_path(startedIn);
}

}  // namespace
