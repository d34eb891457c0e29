// Every executable of the game answers a command line it cannot follow the same way: exit code 2
// and a message that says what was wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/replay_harness.h"
#include "support/temp_folder.h"

namespace {

struct Case {
  std::vector<std::string> Arguments;  // the program's name within the build first
  std::string Message;                 // the first line on standard error
};

TEST(UsageErrors, EachExecutableExitsWithTwoAndSaysWhatWasWrong) {
  const std::string missing = "/no/such/runenpfad-folder";
  const Case cases[] = {
      {{"runenpfad", "--tempo"}, "runenpfad: unknown argument \"--tempo\""},
      {{"runenpfad", "--record"}, "runenpfad: --record needs a value"},
      {{"runenpfad", "--dir", missing}, "runenpfad: --dir: no such folder: " + missing},
      {{"runenpfad-replay"}, "runenpfad-replay: no script given"},
      {{"runenpfad-replay", "--tempo", "a.txt"}, "runenpfad-replay: unknown option --tempo"},
      {{"runenpfad-replay", "a.txt", "b.txt"}, "runenpfad-replay: give one script, not b.txt too"},
      {{"runenpfad-replay", "a.txt", "--trace"}, "runenpfad-replay: --trace needs a value"},
      {{"runenpfad-replay", "--dir", missing, "-"},
       "runenpfad-replay: --dir: no such folder: " + missing},
      {{"runenpfad-monkey"}, "runenpfad-monkey: give --seed and --inputs, or --check"},
      {{"runenpfad-monkey", "--speed", "3"}, "runenpfad-monkey: unknown option --speed"},
      {{"runenpfad-monkey", "--seed"}, "runenpfad-monkey: --seed needs a value"},
      {{"runenpfad-monkey", "--seed", "x", "--inputs", "5"},
       "runenpfad-monkey: not a number in range: x"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.Arguments;
    arguments[0] = BuildFolder() + "/" + arguments[0];
    std::string shown;
    for (const std::string& argument : c.Arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Errors.substr(0, run.Errors.find('\n')), c.Message);
    EXPECT_NE(run.Errors.find("usage: "), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Out, "");
  }
}

// A recording is not begun, and so not left empty, when the game cannot start in its folder.
TEST(UsageErrors, AMissingSavesFolderLeavesTheRecordingUnmade) {
  const TempFolder folder("runenpfad-usage");
  const std::string recording = folder.Path() + "/notes.txt";
  const ProgramRun run = RunProgram(
      {BuildFolder() + "/runenpfad", "--record", recording, "--dir", folder.Path() + "/gone"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_FALSE(std::filesystem::exists(recording));
}

}  // namespace
