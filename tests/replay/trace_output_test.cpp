// The trace written as the run goes and the script read a command at a time, against the run
// that keeps both whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;

// Long enough that its trace goes out in several pieces.
std::string ManyTurns() {
  std::string script = NewGame(3, {"Anna", "Bert"});
  // Turns 0, 3, 6 and so on press A and the others W, with Esc after each, so 400 turns make 800
  // keystrokes.
  for (int turn = 0; turn < 400; ++turn) script += Key(turn % 3 == 0 ? "A" : "W") + Key("Esc");
  return script + "idle 5\n";
}

TEST(TraceOutput, TraceWrittenAsTheRunGoesIsTheTraceThatIsKept) {
  const std::string text = ManyTurns();
  const replay::Script script = replay::ParseScript(text);
  const replay::ReplayResult kept = replay::PlayReplay(script, BuildFolder());
  ASSERT_EQ(kept.ExitCode, 0) << kept.Failure;
  // A short trace could go out in one piece, and the comparisons below would then prove little.
  ASSERT_GT(kept.Trace.size(), 200000u);

  std::ostringstream fromParsed;
  replay::ScriptCommands commands(script);
  const replay::ReplayResult written = replay::PlayReplay(commands, BuildFolder(), &fromParsed);
  EXPECT_EQ(written.ExitCode, 0);
  EXPECT_TRUE(written.Trace.empty());
  EXPECT_EQ(fromParsed.str(), kept.Trace);

  std::ostringstream fromText;
  replay::ScriptReader reader(text);
  EXPECT_EQ(replay::PlayReplay(reader, BuildFolder(), &fromText).ExitCode, 0);
  EXPECT_EQ(fromText.str(), kept.Trace);

  // A null stream means no trace at all, unlike the call without that argument, which keeps the
  // trace in the result.
  replay::ScriptReader again(text);
  const replay::ReplayResult untraced = replay::PlayReplay(again, BuildFolder(), nullptr);
  EXPECT_EQ(untraced.ExitCode, 0);
  EXPECT_TRUE(untraced.Trace.empty());
}

TEST(TraceOutput, ScriptReadAsTheRunGoesIsCheckedWholeFirst) {
  const std::string faulty = "seed 4\nkey x\nclick 5\nidle 10\nseed 5\nkey Foo\n";
  std::string reported;
  try {
    replay::ParseScript(faulty);
  } catch (const replay::ScriptError& error) {
    reported = error.what();
  }
  ASSERT_FALSE(reported.empty());
  try {
    replay::ScriptReader reader(faulty);
    FAIL() << "no error";
  } catch (const replay::ScriptError& error) {
    EXPECT_EQ(error.what(), reported);
  }
  // Comment, blank and seed lines take no index, and the CR before the line end is no part of the
  // key.
  replay::ScriptReader reader("# a comment\n\nseed 9\nkey x\r\nidle 7\n");
  EXPECT_EQ(reader.Seed(), 9u);
  const replay::Command* key = reader.At(0);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Kind, replay::CommandKind::Type);
  EXPECT_EQ(key->Keys[0].Written, "x");
  // Asking for the same index again does not move the reader on.
  EXPECT_EQ(reader.At(0), key);
  const replay::Command* idle = reader.At(1);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->Milliseconds, 7u);
  EXPECT_EQ(reader.At(2), nullptr);
  // The end stays the end when it is asked for repeatedly.
  EXPECT_EQ(reader.At(2), nullptr);
}

TEST(TraceOutput, TraceThatCannotBeWrittenEndsTheReplayBeforeTheGameStarts) {
  ReplayFolder folder;
  const ReplayRun run = folder.Run("shot first.png\nkey x\n", {"--trace", folder.Path() + "/no/t"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Errors, "runenpfad-replay: cannot write " + folder.Path() + "/no/t\n");
  EXPECT_TRUE(run.State.empty());
  // The shot is the script's first command, so its missing picture shows that not even that one
  // ran.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/first.png"));
}

}  // namespace
