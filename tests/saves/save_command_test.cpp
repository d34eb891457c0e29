// The save command through the replay: the slot question, the file it writes, the quit question,
// a save that cannot be made, and the end of the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "blocked_slots.h"
#include "save_file_examples.h"
#include "saves_test_support.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

namespace fs = std::filesystem;

using game_script::NewGame;
using saves_test::FileOf;
using saves_test::HansLines;
using saves_test::HansSeed;
using saves_test::Story;
using saves_test::Tells;
using saves_test::Told;

// Names all five slots whether or not they hold a file, unlike the load question, which lists the
// files found.
const char SlotQuestion[] = "Welches Spiel speichern ?  A B C D E [ESC]";
const char QuitQuestion[] = "Spiel beenden (J/N) ?";
const char HanssTurn[] = "Hans ist an der Reihe.";

TEST(SaveCommand, HansRightAfterTheStartWritesTheExampleFile) {
  ReplayFolder folder;
  // Ctrl+S opens the slot question, A picks the slot, and N declines to quit, so play goes on in
  // Hans's turn.
  const ReplayRun run = folder.Run(NewGame(HansSeed) + "key Ctrl+S\nkey A\nkey N\n");
  // The race is dealt by the seed and is part of the file. Checking it first tells a changed deal
  // apart from a wrongly written file.
  ASSERT_EQ(run.State.at("Players[1].Race"), "2") << "seed 7 no longer deals Hans a Zwerg";
  // Compares byte for byte, line ends included.
  EXPECT_EQ(ReadFile(fs::path(folder.Path()) / "A.sav"), FileOf(HansLines()));
  const std::vector<std::string> story = Story(run);
  EXPECT_TRUE(Tells(story, {HanssTurn, SlotQuestion, QuitQuestion, HanssTurn})) << Told(story);
  EXPECT_EQ(run.State.at("GameOver"), "0");
  EXPECT_EQ(run.ExitCode, 0);
  // Cuts off what stands before the first blank of the last trace line, so the check does not
  // depend on it.
  EXPECT_EQ(run.Trace.back().substr(run.Trace.back().find(' ')), " end");
}

TEST(SaveCommand, ButtonOneOverwritesAnExistingSlotWithoutAsking) {
  ReplayFolder folder;
  const fs::path slot = fs::path(folder.Path()) / "C.sav";
  // The old file holds two heroes and is longer than Hans's 69 lines. Anything left of its tail
  // after the overwriting would break the comparison below.
  fs::copy_file(saves_test::Fixture("two_heroes.sav"), slot);
  // Keys that name no slot are passed over; the letter counts in either case.
  const ReplayRun run =
      folder.Run(NewGame(HansSeed) + "click 20 300\nkey F\nkey 1\nkey c\nkey N\n");
  EXPECT_EQ(ReadFile(slot), FileOf(HansLines()));
  const std::vector<std::string> story = Story(run);
  EXPECT_TRUE(Tells(story, {HanssTurn, SlotQuestion, QuitQuestion, HanssTurn})) << Told(story);
}

TEST(SaveCommand, FunctionKeysWhoseScanCodesAreSlotLettersChooseNoSlot) {
  ReplayFolder folder;
  // F7 to F10 arrive as 0 and the codes of "A" to "D".
  const ReplayRun run =
      folder.Run(NewGame(HansSeed) + "key Ctrl+S\nkey F7\nkey F8\nkey F9\nkey F10\nkey E\nkey N\n");
  // F7 has the scan code 65, which is also the character "A", and F10 has 68, "D". Reading the
  // code after the 0 as a key of its own would write one of these files.
  for (const char* slot : {"A.sav", "B.sav", "C.sav", "D.sav"}) {
    EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / slot)) << slot;
  }
  // The slot question must still be open after the four function keys, so that E is the letter
  // that saves.
  EXPECT_EQ(ReadFile(fs::path(folder.Path()) / "E.sav"), FileOf(HansLines()));
}

TEST(SaveCommand, EscSkipsTheSaveButTheQuitQuestionIsStillAsked) {
  // "N" plays on; "J" ends the game without a save.
  const std::pair<const char*, const char*> answers[] = {{"N", HanssTurn}, {"J", "picture 16"}};
  for (const auto& [answer, then] : answers) {
    ReplayFolder folder;
    const ReplayRun run =
        folder.Run(NewGame(HansSeed) + "key Ctrl+S\nkey Esc\nkey " + answer + "\n");
    const std::vector<std::string> story = Story(run);
    EXPECT_TRUE(Tells(story, {SlotQuestion, QuitQuestion, then})) << answer << Told(story);
    // Not even an unfinished file may be left in the folder.
    EXPECT_TRUE(fs::is_empty(folder.Path())) << answer;
    EXPECT_EQ(run.ExitCode, 0);
  }
}

TEST(SaveCommand, QuittingEndsTheProgramAfterTheClosingPicture) {
  struct Case {
    const char* What;
    std::string Before;
    std::vector<std::string> End;
  };
  // 32767 is 0x7FFF, all fifteen formula bits set. In that case "exit 0" must follow the quit
  // question directly, with no picture or delay between them.
  const Case cases[] = {
      {"closing picture for 5 s", "", {QuitQuestion, "picture 16", "delay 5000", "exit 0"}},
      // Without having reached the guild, but the formula is whole: its own picture is due.
      {"no closing picture with the whole formula",
       "set Players[1].FormulaBits 32767\n",
       {QuitQuestion, "exit 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ReplayFolder folder;
    // The keys after "J" are never asked for.
    const ReplayRun run =
        folder.Run(NewGame(HansSeed) + c.Before + "key Ctrl+S\nkey B\nkey j\nkey W\nkey W\n");
    const std::vector<std::string> story = Story(run);
    // Keeps the iterator below from reaching back past the start of a story that is too short.
    ASSERT_GE(story.size(), c.End.size());
    // Compares the very end of the story rather than searching it, so anything the keys after "J"
    // set off would show.
    EXPECT_EQ(std::vector<std::string>(story.end() - c.End.size(), story.end()), c.End)
        << Told(story);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder.Path()) / "B.sav"));
  }
}

class BlockedSave : public ::testing::TestWithParam<saves_test::Blockade> {};

TEST_P(BlockedSave, SaysSoBeforeTheQuitQuestionAndKeepsTheOldGame) {
  const saves_test::Blockade& blockade = GetParam();
  ReplayFolder folder;
  const fs::path path = folder.Path();
  const fs::path slot = path / "A.sav";
  fs::copy_file(saves_test::Fixture("two_heroes.sav"), slot);
  // A blockade can fail to hold on some machines, and the test is then skipped. Whatever was set
  // up is undone first.
  if (!blockade.SetUp(path)) {
    saves_test::Unblock(path);
    GTEST_SKIP() << "this machine lets the save through: " << blockade.What;
  }
  const ReplayRun run = folder.Run(NewGame(HansSeed) + "key Ctrl+S\nkey A\nkey N\n");
  // Lifts the blockade before the checks, which list the folder and read the slot.
  saves_test::Unblock(path);
  const std::vector<std::string> story = Story(run);
  EXPECT_TRUE(Tells(
      story, {SlotQuestion, "Spiel nicht gespeichert !", "delay 2000", QuitQuestion, HanssTurn}))
      << Told(story);
  // The folder must hold exactly the entries listed for the blockade, so a leftover of the failed
  // save would be noticed.
  EXPECT_EQ(saves_test::Entries(path), blockade.Entries);
  // The old game is compared only where the slot is a regular file.
  if (fs::is_regular_file(slot)) {
    EXPECT_EQ(ReadFile(slot), ReadFile(saves_test::Fixture("two_heroes.sav")));
  }
}

INSTANTIATE_TEST_SUITE_P(SaveCommand, BlockedSave, ::testing::ValuesIn(saves_test::Blockades),
                         [](const auto& testCase) {
                           // Test names in GoogleTest take letters, digits and underscores, so the
                           // description in What is not used as it stands.
                           return saves_test::BlockadeName(testCase.param);
                         });

}  // namespace
