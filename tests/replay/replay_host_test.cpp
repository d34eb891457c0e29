// The replay host in process: when script input is handed over, the virtual clock, the stall rules.
#include "frontends/replay/replay_host.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"

namespace {

using pc::PollKind;
using replay::RunEnding;

class ReplayHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ClearKeyboardBuffer();
    pc::ResetMouseDriver();
  }

  // The scripts type keys, move the pointer and set the game's variables.
  void TearDown() override {
    pc::ClearKeyboardBuffer();
    pc::ResetMouseDriver();
    ResetGameState();
  }

  replay::ReplayHost& Host(const std::string& text) {
    script = replay::ParseScript(text);
    host = std::make_unique<replay::ReplayHost>(script);
    return *host;
  }

  // Polls the way a prompt does until the host ends the run; returns the exit code it ended with.
  static int PollUntilEnd(replay::ReplayHost& h, PollKind kind) {
    try {
      for (;;) h.Poll(kind);
    } catch (const pc::PowerOff& off) {
      return off.ExitCode;
    }
  }

  replay::Script script;
  std::unique_ptr<replay::ReplayHost> host;
};

TEST_F(ReplayHostTest, TypesOneCharacterAtEachPollThatFindsTheBufferEmpty) {
  replay::ReplayHost& h = Host("text ab\nkey Up\n");
  h.Poll(PollKind::Keyboard);
  h.Poll(PollKind::Keyboard);
  ASSERT_TRUE(pc::KeystrokeWaiting());
  EXPECT_EQ(pc::PopKeystroke().Character, 'a');
  EXPECT_FALSE(pc::KeystrokeWaiting());
  h.Poll(PollKind::Keyboard);
  EXPECT_EQ(pc::PopKeystroke().Character, 'b');
  h.Poll(PollKind::Mouse);
  const pc::Keystroke up = pc::PopKeystroke();
  EXPECT_EQ(up.Character, 0);
  EXPECT_EQ(up.ScanCode, 72);
  EXPECT_EQ(h.Trace(), "0 key a\n0 key b\n0 key Up\n");
}

TEST_F(ReplayHostTest, EndsAtTheFirstPollAfterTheScriptWithNoInputWaiting) {
  replay::ReplayHost& h = Host("key x\n");
  h.Poll(PollKind::Keyboard);
  h.Poll(PollKind::Mouse);  // the key is still waiting
  EXPECT_EQ(h.Ending(), RunEnding::None);
  pc::PopKeystroke();
  EXPECT_EQ(PollUntilEnd(h, PollKind::Keyboard), 0);
  EXPECT_EQ(h.Ending(), RunEnding::ScriptUsedUp);
  EXPECT_EQ(h.Trace(), "0 key x\n1 end\n");
}

TEST_F(ReplayHostTest, ClockCountsDelaysAndPollsThatFindNoInputOfTheirKind) {
  replay::ReplayHost& h = Host("idle 40\nkey x\n");
  while (!pc::KeystrokeWaiting()) {
    h.Poll(PollKind::Mouse);
    h.Delay(15);
  }
  // Polls at 0, 16, 32 find the idle still running; the one at 48 hands the key over.
  EXPECT_EQ(h.Trace(), "48 key x\n");
  h.Poll(PollKind::Mouse);
  EXPECT_EQ(h.Now(), 64u + 1u);
  h.Poll(PollKind::Keyboard);
  EXPECT_EQ(h.Now(), 65u);
}

TEST_F(ReplayHostTest, ClickPressesAndReleasesWhereTheDriverPutsThePointer) {
  replay::ReplayHost& h = Host("click 700 -5\n");
  h.Poll(PollKind::Keyboard);
  const pc::MouseState& mouse = pc::Mouse();
  EXPECT_EQ(mouse.ReleaseCount, 1);
  EXPECT_FALSE(mouse.LeftDown);
  EXPECT_EQ(mouse.LastReleaseX, 639);
  EXPECT_EQ(mouse.LastReleaseY, 0);
  EXPECT_EQ(h.Trace(), "0 click 700 -5\n");
  // Not taken yet: nothing more is handed over and the run goes on.
  h.Poll(PollKind::Keyboard);
  EXPECT_EQ(h.Ending(), RunEnding::None);
}

TEST_F(ReplayHostTest, SetAndMoveActAtOnceAndTheNextCommandFollowsInTheSamePoll) {
  replay::ReplayHost& h = Host("set DiceRoll 7\nmove 30 40\nset Players[3].Name Jörg\nkey x\n");
  h.Poll(PollKind::Keyboard);
  EXPECT_EQ(DiceRoll, 7);
  EXPECT_EQ(pc::Mouse().X, 30);
  EXPECT_EQ(pc::Mouse().Y, 40);
  EXPECT_EQ(Players[3].Name, "J\x94rg");
  EXPECT_TRUE(pc::KeystrokeWaiting());
  EXPECT_EQ(h.Trace(), "0 key x\n");
}

TEST_F(ReplayHostTest, TracesLongDelaysTextsAndPictures) {
  replay::ReplayHost& h = Host("");
  h.Delay(99);
  h.Delay(100);
  h.NoteText(10, 340, 15, "Sag \"J\\N\" \x84");
  h.NotePicture(14, true);
  h.NotePicture(3, false);
  EXPECT_EQ(h.Trace(),
            "99 delay 100\n"
            "199 text 10 340 15 \"Sag \\\"J\\\\N\\\" ä\"\n"
            "199 picture 14\n"
            "199 picture 3 missing\n");
}

TEST_F(ReplayHostTest, StallsWhenHandedInputIsNotTakenWithinAMinute) {
  replay::ReplayHost& h = Host("key x\nkey y\n");
  h.Poll(PollKind::Keyboard);
  // A prompt that only asks the mouse never takes the key.
  for (int i = 0; i < 60000; ++i) h.Poll(PollKind::Mouse);
  EXPECT_EQ(h.Ending(), RunEnding::None);
  EXPECT_EQ(PollUntilEnd(h, PollKind::Mouse), 3);
  EXPECT_EQ(h.Ending(), RunEnding::Stalled);
  EXPECT_EQ(h.Now(), 60001u);
  EXPECT_TRUE(h.Trace().ends_with("0 key x\n60001 stalled\n"));
}

TEST_F(ReplayHostTest, StallsAfterAnHourWithoutAPoll) {
  replay::ReplayHost& h = Host("key x\n");
  h.Delay(3600000);
  EXPECT_EQ(h.Ending(), RunEnding::None);
  try {
    h.Delay(1);
    FAIL() << "no stall";
  } catch (const pc::PowerOff& off) {
    EXPECT_EQ(off.ExitCode, 3);
  }
  EXPECT_TRUE(h.Trace().ends_with("0 delay 3600000\n3600001 stalled\n"));
}

TEST_F(ReplayHostTest, SeedComesFromTheScript) {
  EXPECT_EQ(Host("seed 77\n").RandomSeed(), 77u);
  EXPECT_EQ(Host("key x\n").RandomSeed(), 1u);
}

}  // namespace
