// Computer heroes in the replay: `computer P` seats them, they play whole games to the victory,
// a human's turns wait for the script, and the same seed plays the same game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/inscriptions.h"
#include "core/game_state.h"
#include "support/game_script.h"
#include "support/in_process_replay.h"

namespace {

using game_script::Key;
using game_script::NewGame;

const std::vector<std::string> FourNames = {"Anna", "Bruno", "Carla", "Dietrich"};

std::string ComputerPlays(const std::vector<int>& heroes) {
  std::string lines;
  for (const int p : heroes) lines += "computer " + std::to_string(p) + "\n";
  return lines;
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class FourComputerHeroes : public ::testing::TestWithParam<int> {};

TEST_P(FourComputerHeroes, PlayTheGameToTheVictory) {
  const replay::ReplayResult run =
      walk_test::PlayInProcess(NewGame(GetParam(), FourNames) + ComputerPlays({1, 2, 3, 4}));
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(CurrentHero().FormulaBits, WholeFormula);
  // The game ends by itself, not for want of script lines.
  EXPECT_EQ(run.Trace.find(" end\n"), std::string::npos);
  EXPECT_NE(run.Trace.find("exit 0"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FourComputerHeroes, ::testing::Values(3, 17, 2026));

TEST(ComputerHeroes, TheirKeysAreOrdinaryKeyEventsAndTheSameSeedPlaysTheSameGame) {
  const std::string script = NewGame(5) + ComputerPlays({1});
  const replay::ReplayResult first = walk_test::PlayInProcess(script);
  const replay::ReplayResult second = walk_test::PlayInProcess(script);
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(first.Trace, second.Trace);
  EXPECT_GT(Count(first.Trace, " key G\n"), 10);
  EXPECT_GT(Count(first.Trace, " key Right\n") + Count(first.Trace, " key Left\n"), 10);
}

TEST(ComputerHeroes, AHumansTurnsWaitForTheScript) {
  // Hero 2 is the computer's; hero 1 ends three turns with "W", then the script is over.
  std::string script = NewGame(9, {"Anna", "Bruno"}) + ComputerPlays({2});
  for (int turn = 0; turn < 3; ++turn) script += Key("w");
  const replay::ReplayResult run = walk_test::PlayInProcess(script);
  EXPECT_EQ(run.ExitCode, 0);
  // Anna's prompt came four times: three answered by the script, the last one ended the run.
  EXPECT_EQ(Count(run.Trace, "\"Anna ist an der Reihe.\""), 4);
  EXPECT_EQ(Count(run.Trace, " key G\n"), 3);
  EXPECT_EQ(Count(run.Trace, " key w\n"), 3);
  // Each of Bruno's turns was his own: a walk, and no key of the script in it.
  const size_t brunosFirst = run.Trace.find("\"Bruno ist an der Reihe.\"");
  const size_t annasSecond = run.Trace.find("\"Anna ist an der Reihe.\"", brunosFirst);
  ASSERT_NE(annasSecond, std::string::npos);
  const std::string brunosTurn = run.Trace.substr(brunosFirst, annasSecond - brunosFirst);
  EXPECT_EQ(Count(brunosTurn, " key w\n"), 0);
  EXPECT_NE(brunosTurn.find("Bruno darf "), std::string::npos);
  EXPECT_NE(run.Trace.rfind(" end\n"), std::string::npos);
}

TEST(ComputerHeroes, AScriptCommandNamesAHeroOfTheGame) {
  for (const char* wrong : {"computer 0", "computer 5", "computer", "computer x"}) {
    EXPECT_THROW(replay::ParseScript(std::string("seed 1\n") + wrong + "\n"), replay::ScriptError)
        << wrong;
  }
  EXPECT_NO_THROW(replay::ParseScript("seed 1\ncomputer 4\n"));
}

}  // namespace
