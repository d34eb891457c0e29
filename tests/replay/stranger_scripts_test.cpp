// Scripts from strangers, attached to bug reports: where their screenshots may go, what they may
// cost, and how their faults are reported to a terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontends/replay/script.h"
#include "support/game_script.h"
#include "support/replay_harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string ToTheTurnPrompt = game_script::NewGame(1);

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A link in the game's folder names a file outside it: the screenshot replaces the link with a
// picture of its own and leaves the file alone. A link to a folder outside is not entered.
TEST(StrangerScripts, AShotReplacesALinkInsteadOfWritingThroughIt) {
  ReplayFolder folder;
  const TempFolder outside("runenpfad-outside");
  const fs::path game = folder.Path();
  Write(fs::path(outside.Path()) / "precious.txt", "keep me");
  fs::create_symlink(fs::path(outside.Path()) / "precious.txt", game / "link.png");
  fs::create_symlink(outside.Path(), game / "away");

  const ReplayRun run = folder.Run(ToTheTurnPrompt + "shot link.png\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(ReadFile(fs::path(outside.Path()) / "precious.txt"), "keep me");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game / "link.png")));
  EXPECT_EQ(ReadFile(game / "link.png").substr(1, 3), "PNG");

  const ReplayRun away = folder.Run(ToTheTurnPrompt + "shot away/x.png\n");
  EXPECT_EQ(away.ExitCode, 1);
  EXPECT_NE(away.Errors.find("away is no folder of its own"), std::string::npos) << away.Errors;
  EXPECT_FALSE(fs::exists(fs::path(outside.Path()) / "x.png"));
}

// The command line's --shot is the user's own choice and may go anywhere.
TEST(StrangerScripts, TheCommandLinesShotStaysFree) {
  ReplayFolder folder;
  const TempFolder elsewhere("runenpfad-elsewhere");
  const std::string shot = (fs::path(elsewhere.Path()) / "end.png").string();
  const ReplayRun run = folder.Run(ToTheTurnPrompt, {"--shot", shot});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(fs::is_regular_file(shot));
}

TEST(StrangerScripts, ALineTooLongIsRefusedWithItsNumber) {
  const std::string line(replay::MaxLineBytes + 1, 'x');
  const ReplayRun run = RunReplay("key a\n" + line + "\n# " + line + "\nkey b\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Errors, "line 2: longer than 4096 bytes\nline 3: longer than 4096 bytes\n");
  EXPECT_TRUE(run.Trace.empty());
  // Exactly the longest line is still read.
  const ReplayRun longest =
      RunReplay("# " + std::string(replay::MaxLineBytes - 2, 'x') + "\n" + ToTheTurnPrompt);
  EXPECT_EQ(longest.ExitCode, 0) << longest.Errors;
}

TEST(StrangerScripts, AScriptThatNeverEndsIsRefusedAtItsLimit) {
  const ProgramRun zeros = RunProgram({RUNENPFAD_REPLAY_EXE, "/dev/zero"});
  EXPECT_EQ(zeros.ExitCode, 2);
  EXPECT_EQ(zeros.Errors, "line 1: the script is longer than 67108864 bytes\n");
  // Counted in lines: the limit passes in the line after the last whole one.
  const std::string lines(replay::MaxScriptBytes, '\n');
  try {
    replay::ParseScript(lines + "key a\n");
    FAIL() << "a script beyond its limit was taken";
  } catch (const replay::ScriptError& error) {
    EXPECT_EQ(std::string(error.what()), "line " + std::to_string(replay::MaxScriptBytes + 1) +
                                             ": the script is longer than 67108864 bytes\n");
  }
  EXPECT_NO_THROW(replay::ParseScript(lines));
}

// A NUL, an Esc or a bell in a faulty line reach the terminal as \xNN, and every faulty line is
// reported; names and texts with such characters are written so in the state dump too.
TEST(StrangerScripts, ControlCharactersAreShownEscaped) {
  const std::string faulty = std::string("fo\0o\x1b[2J\n", 9) + "set Dice\x07 1\n" + "bad\xff\n";
  const ReplayRun run = RunReplay(faulty);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Errors,
            "line 1: unknown command \"fo\\x00o\\x1B[2J\"\n"
            "line 2: set: unknown variable \"Dice\\x07\"\n"
            "line 3: unknown command \"bad\\xFF\"\n");

  ReplayFolder folder;
  const TempFolder stateFolder("runenpfad-state");
  const fs::path statePath = fs::path(stateFolder.Path()) / "state.txt";
  const ReplayRun dump =
      folder.Run(ToTheTurnPrompt + "set Players[1].Name A\x1b]0;x\x07\nkey W\nidle 100\n",
                 {"--state", statePath.string()});
  ASSERT_EQ(dump.ExitCode, 0) << dump.Errors;
  const std::string state = ReadFile(statePath);
  EXPECT_NE(state.find("Players[1].Name = \"A\\x1B]0;x\\x07\"\n"), std::string::npos) << state;
  EXPECT_TRUE(std::any_of(dump.Trace.begin(), dump.Trace.end(), [](const std::string& line) {
    return line.ends_with(" \"A\\x1B]0;x\\x07 ist an der Reihe.\"");
  }));
}

}  // namespace
