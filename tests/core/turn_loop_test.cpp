// The turn loop: whose turn it is, passing the turn by key and button, the toolbar strip.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "frontends/replay/replay_run.h"
#include "platform/display.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;

// Scripted games are replayed and judged by what a run leaves behind: its exit code, how often a
// text was drawn, and named state values, which are compared as strings. A script is a new game
// followed by key, click, move or set lines, joined in the order they are to happen. A cycle of
// the loop draws the current hero's message once, so counting messages counts cycles. The last
// test plays inside this process instead and reads the screen's pixels.
const std::vector<std::string> ThreeHeroes = {"Anna", "Bert", "Cora"};

// Four passes lead from Anna to Bert, Cora, Anna and Bert again. With the opening cycle that makes
// five messages, and hero 2 is current at the end.
TEST(TurnLoop, WAndButtonTenPassTheTurnAndWrapAround) {
  const ReplayRun run =
      RunReplay(NewGame(1, ThreeHeroes) + Key("W") + "click 600 307\n" + Key("w") + Key("W"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(TimesDrawn(run, "Anna ist an der Reihe."), 2);
  EXPECT_EQ(TimesDrawn(run, "Bert ist an der Reihe."), 2);
  EXPECT_EQ(TimesDrawn(run, "Cora ist an der Reihe."), 1);
  EXPECT_EQ(run.State.at("CurrentPlayer"), "2");
  EXPECT_EQ(run.State.at("ToolbarPointerX"), "600");
  EXPECT_EQ(run.State.at("ToolbarPointerY"), "307");
}

// The three messages belong to the opening cycle, the one after W and the one after x. Both flags
// are set to 1 just before x, so a final 0 shows they were cleared on the way into the last cycle.
TEST(TurnLoop, WithOneHeroTheTurnStaysWithHimAndTheFlagsAreClearedEveryCycle) {
  const ReplayRun run = RunReplay(NewGame(1, {"Solo"}) + Key("W") + "set HasWalked 1\n" +
                                  "set HasCast 1\n" + Key("x"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("CurrentPlayer"), "1");
  EXPECT_EQ(TimesDrawn(run, "Solo ist an der Reihe."), 3);
  EXPECT_EQ(run.State.at("HasWalked"), "0");
  EXPECT_EQ(run.State.at("HasCast"), "0");
}

struct FirstRoundCase {
  std::vector<std::string> Heroes;
  int Turns;  // "W" pressed this often
  const char* FirstRound;
};

class FirstRoundEnds : public ::testing::TestWithParam<FirstRoundCase> {};

TEST_P(FirstRoundEnds, AfterTheCycleThatMadeTheLastHeroCurrent) {
  const FirstRoundCase& c = GetParam();
  std::string script = NewGame(2, c.Heroes);
  for (int i = 0; i < c.Turns; ++i) script += Key("W");
  const ReplayRun run = RunReplay(script);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("FirstRound"), c.FirstRound);
}

// Three heroes still read 1 after one pass and 0 after two. A lone hero is the last one from the
// start, yet the flag holds until he has passed once.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRoundEnds,
    ::testing::Values(FirstRoundCase{{"Solo"}, 0, "1"}, FirstRoundCase{{"Solo"}, 1, "0"},
                      FirstRoundCase{{"Anna", "Bert"}, 0, "1"},
                      FirstRoundCase{{"Anna", "Bert"}, 1, "0"}, FirstRoundCase{ThreeHeroes, 1, "1"},
                      FirstRoundCase{ThreeHeroes, 2, "0"}, FirstRoundCase{ThreeHeroes, 3, "0"}),
    [](const auto& testCase) {
      // Test names must be unique within the suite: three heroes and two turns give Heroes3Turns2,
      // so another case with the same two numbers would clash.
      return "Heroes" + std::to_string(testCase.param.Heroes.size()) + "Turns" +
             std::to_string(testCase.param.Turns);
    });

TEST(TurnLoop, ClickBetweenButtonsRunsNothingAndStartsANewCycleThere) {
  const ReplayRun run = RunReplay(NewGame(1, ThreeHeroes) + "click 50 300\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("CurrentPlayer"), "1");
  EXPECT_EQ(run.State.at("ToolbarPointerX"), "50");
  EXPECT_EQ(run.State.at("ToolbarPointerY"), "300");
  EXPECT_EQ(TimesDrawn(run, "Anna ist an der Reihe."), 2);
}

TEST(TurnLoop, ThePointerIsKeptInTheToolbarStrip) {
  const ReplayRun run = RunReplay(NewGame(1, {"Solo"}) + "move 5 100\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // The limits hold on each axis separately: 5 is raised to 10 and 100 to 295.
  ExpectPointer(run, {10, 610, 295, 319, 10, 295});
}

TEST(TurnLoop, ExtendedKeysStartNoCommand) {
  // Home and Insert carry the scan codes of "G" and "R".
  const ReplayRun run =
      RunReplay(NewGame(1, {"Anna", "Bert"}) + Key("Home") + Key("Ins") + Key("End"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("HasWalked"), "0");
  EXPECT_EQ(run.State.at("CurrentPlayer"), "1");
  for (const TraceText& line : TextLines(run)) {
    EXPECT_EQ(line.Text.find(" darf "), std::string::npos) << line.Text;
    EXPECT_EQ(line.Text.find(" rastet."), std::string::npos) << line.Text;
  }
}

// The screen after an in-process run: the turn marker beside the message and the token on the map.
TEST(TurnLoop, TurnMarkerAndTokenShowTheCurrentHero) {
  for (int turns : {0, 1}) {
    std::string script = NewGame(4, {"Anna", "Bert"});
    for (int i = 0; i < turns; ++i) script += Key("W");
    // Playing in this process leaves the final picture in the display's pages, where the test can
    // read it.
    const replay::ReplayResult result =
        replay::PlayReplay(replay::ParseScript(script), BuildFolder());
    ASSERT_EQ(result.ExitCode, 0) << result.Failure;
    const int hero = 1 + turns;
    const pc::Page& screen = pc::Display().Pages[0];
    auto pixel = [&](int x, int y) { return screen[y * pc::ScreenWidth + x]; };
    // The 5x6 marker at (2, 341): a white frame around the hero's colour.
    EXPECT_EQ(pixel(2, 341), 15);
    // The opposite corner of the frame: 2 + 5 - 1 = 6 and 341 + 6 - 1 = 346.
    EXPECT_EQ(pixel(6, 346), 15);
    EXPECT_EQ(pixel(4, 343), 10 + hero);
    // The token on the map stands at (X - 7, Y - 3) of the start field (361, 116).
    EXPECT_EQ(pixel(354, 113), 15);
    // Two pixels inside the token's corner, past its white edge: colour 11 for hero 1, 12 for hero
    // 2.
    EXPECT_EQ(pixel(356, 115), 10 + hero);
  }
}

}  // namespace
