// The start of a new game: the questions on the message line, the names, the races dealt.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;

// Where the first trace line that ends so stands; the trace's size when none does.
size_t LineEndingWith(const ReplayRun& run, const std::string& ending) {
  // The first match wins, so the ending has to be specific enough not to fit an earlier line.
  size_t i = 0;
  while (i < run.Trace.size() && !run.Trace[i].ends_with(ending)) ++i;
  return i;
}

TEST(StartSequence, OneHeroGetsTheQuestionsAndStartsOnTheStartField) {
  const ReplayRun run = RunReplay(NewGame(7, {"Hans"}));
  // Checked first so that a failed run reports its own error text, not a missing state entry, on
  // which the lookups below would throw.
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  for (const char* text : {"Spiel laden (J/N) ?", "Wieviele Personen (1...4) ? ",
                           "Name des Spielers #1:", "Hans ist an der Reihe."}) {
    const auto line = FindText(run, text);
    ASSERT_TRUE(line) << text;
    EXPECT_EQ(line->X, 10);
    EXPECT_EQ(line->Y, 340);
    EXPECT_EQ(line->Colour, 15);
  }
  // The race depends on the seed, so it is read from the final state and the announcement is
  // compared with it.
  const std::string race = run.State.at("Players[1].Race");
  const char* raceNames[] = {"", "Krieger", "Zwerg", "Halb-Elf", "Magier"};
  EXPECT_TRUE(FindText(run, std::string("Hans spielt einen ") + raceNames[std::stoi(race)]));
  EXPECT_EQ(run.State.at("PlayerCount"), "1");
  EXPECT_EQ(run.State.at("CurrentPlayer"), "1");
  EXPECT_EQ(run.State.at("Players[1].Name"), "Hans");
  EXPECT_EQ(run.State.at("Players[1].X"), "361");
  EXPECT_EQ(run.State.at("Players[1].Y"), "116");
  EXPECT_EQ(run.State.at("Players[1].Picture"), "2");
  EXPECT_EQ(run.State.at("Players[1].LifePoints"), "40");
  EXPECT_EQ(run.State.at("ToolbarPointerX"), "175");
  EXPECT_EQ(run.State.at("ToolbarPointerY"), "310");
}

TEST(StartSequence, FourHeroesGetFourDifferentRacesWhateverTheSeed) {
  for (int seed : {1, 2, 3, 42, 1000}) {
    const ReplayRun run = RunReplay(NewGame(seed, {"Anna", "Bert", "Cora", "Dirk"}));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    std::set<std::string> races;
    for (int p = 1; p <= 4; ++p) {
      const std::string hero = "Players[" + std::to_string(p) + "].";
      races.insert(run.State.at(hero + "Race"));
      EXPECT_EQ(run.State.at(hero + "X"), "361");
      EXPECT_EQ(run.State.at(hero + "Level"), "1");
    }
    // A race dealt twice would leave the set smaller than four, and a number outside 1 to 4 would
    // make it differ as well.
    EXPECT_EQ(races, (std::set<std::string>{"1", "2", "3", "4"})) << "seed " << seed;
    EXPECT_EQ(run.State.at("PlayerCount"), "4");
    EXPECT_TRUE(FindText(run, "Name des Spielers #4:"));
  }
}

// The first name has exactly twelve letters, the length at which the entry closes without Enter.
// The second name arriving intact shows that nothing of the first entry spilled into it.
TEST(StartSequence, FullLengthNamesEndTheirEntryByThemselves) {
  const ReplayRun run = RunReplay(NewGame(1, {"Siegfriedemm", "Anna"}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("Players[1].Name"), "Siegfriedemm");
  EXPECT_EQ(run.State.at("Players[2].Name"), "Anna");
  EXPECT_TRUE(FindText(run, "Siegfriedemm ist an der Reihe."));
}

TEST(StartSequence, AOneHeroGameStillDealsRacesToAllFourSlots) {
  std::set<std::string> firstRaces;
  for (int seed = 1; seed <= 40; ++seed) {
    const ReplayRun run = RunReplay(NewGame(seed, {"Solo"}));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    std::set<std::string> races;
    for (int p = 1; p <= 4; ++p)
      races.insert(run.State.at("Players[" + std::to_string(p) + "].Race"));
    // Slots 2 to 4 have no player here, but their races must still be dealt and all differ.
    EXPECT_EQ(races.size(), 4u);
    firstRaces.insert(run.State.at("Players[1].Race"));
  }
  // The seeds are fixed, so the outcome is repeatable. Fewer than four would mean that some race
  // never reached the first slot in 40 deals.
  EXPECT_EQ(firstRaces.size(), 4u) << "hero 1 should get every race for some seed";
}

TEST(StartSequence, NumberQuestionTakesOnlyOneToFour) {
  // Written by hand up to the number question, because the unwanted keys have to arrive exactly
  // there.
  std::string script = "seed 3\n" + Key("Space") + Key("n");
  for (const char* ignored : {"0", "5", "6", "7", "8", "9", "x", "Enter", "Esc", "Up"}) {
    script += Key(ignored);
  }
  script += Key("3");
  const ReplayRun run = RunReplay(script);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const size_t three = LineEndingWith(run, " key 3");
  const size_t prompt = LineEndingWith(run, " \"Name des Spielers #1:\"");
  // Needed for the comparison below: a missing prompt yields the trace's size, which is greater
  // than any line's index and would pass.
  ASSERT_LT(prompt, run.Trace.size());
  // The order is the proof. Had one of the ignored keys been accepted, the name prompt would stand
  // before the key 3.
  EXPECT_GT(prompt, three);
  EXPECT_EQ(run.State.at("PlayerCount"), "3");
}

TEST(StartSequence, SpielLadenWaitsForJOrN) {
  // ext 74 and ext 106 carry the codes of "J" and "j", so only a whole key may answer.
  const ReplayRun run = RunReplay("seed 1\n" + Key("Space") + Key("x") + Key("1") + Key("ext 74") +
                                  Key("ext 106") + Key("ext 78") + "idle 30\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // ext 78 likewise carries the code of "N". If it or any key before it had answered no, the
  // question for the number of players would have appeared.
  EXPECT_FALSE(FindText(run, "Wieviele Personen (1...4) ? "));
}

struct NameCase {
  const char* Description;
  // Has to bring its own Enter, unless the twelfth character closes the entry.
  std::string Typing;  // script lines at the name prompt
  std::string Name;    // the name the hero gets
};

class NameEntry : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameEntry, GivesTheName) {
  const NameCase& c = GetParam();
  // The last Space ends the race announcement, after which the turn message with the name can
  // appear.
  const ReplayRun run =
      RunReplay("seed 5\n" + Key("Space") + Key("n") + Key("1") + c.Typing + Key("Space"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("Players[1].Name"), c.Name);
  EXPECT_TRUE(FindText(run, c.Name + " ist an der Reihe."));
}

// An ignored character leaves no gap and does not end the entry. Home and Ins carry the codes of
// "G" and "R", so taking half of such a key would give "BGRo" in place of "Bo".
INSTANTIATE_TEST_SUITE_P(
    Cases, NameEntry,
    ::testing::Values(
        NameCase{"twelfth character ends the entry", "text Abcdefghijklmn\n", "Abcdefghijkl"},
        NameCase{"blanks at both ends", "text  Hans \n" + Key("Enter"), " Hans "},
        NameCase{"Enter on an empty name is ignored", Key("Enter") + "text Bo\n" + Key("Enter"),
                 "Bo"},
        NameCase{"digits and signs are ignored", "text B1o!-\n" + Key("Enter"), "Bo"},
        NameCase{"an extended key is ignored as a whole",
                 "text B\n" + Key("Home") + Key("Ins") + "text o\n" + Key("Enter"), "Bo"},
        NameCase{"Backspace takes the last character",
                 "text Hanz\n" + Key("Backspace") + "text s\n" + Key("Enter"), "Hans"},
        NameCase{"umlauts are not taken", "text Jörg\n" + Key("Enter"), "Jrg"}),
    [](const ::testing::TestParamInfo<NameCase>& testCase) {
      std::string name;
      // Test names allow only letters, digits and underscores, so blanks are replaced. Two
      // descriptions must not become equal by that.
      for (char c : std::string(testCase.param.Description)) name += std::isalnum(c) ? c : '_';
      return name;
    });

TEST(StartSequence, AnExtendedKeyEndingTheRaceAnnouncementIsTakenWhole) {
  // Up ends hero 1's announcement; its scan code must not start hero 2's name, and Home (the
  // code of "G") ending hero 2's must not start a walk.
  const ReplayRun run =
      RunReplay("seed 5\n" + Key("Space") + Key("n") + Key("2") + "text Al\n" + Key("Enter") +
                Key("Up") + "text Bo\n" + Key("Enter") + Key("Home"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("Players[2].Name"), "Bo");
  // Stays 0 because Home was used up by the announcement and did not reach the turn.
  EXPECT_EQ(run.State.at("HasWalked"), "0");
  EXPECT_TRUE(FindText(run, "Al ist an der Reihe."));
}

TEST(NameEntry, TypedLettersAndTheBackspaceBlockStandInTheirCells) {
  // "Name des Spielers #1:" has 21 characters; the name starts one cell after it, at x 186.
  const ReplayRun run =
      RunReplay("seed 5\n" + Key("Space") + Key("n") + Key("1") + Key("Backspace") + "text Al\n" +
                Key("Backspace") + Key("Enter") + Key("Space"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  std::vector<TraceText> cells;
  for (const TraceText& text : TextLines(run)) {
    // Picks out the name cells. The prompt and the messages start at x 10, and a cell holds one
    // character, where the block takes three bytes in UTF-8. The limit 186 is 10 plus 22 cells of
    // 8 pixels.
    if (text.Y == 340 && text.Text.size() <= 3 && text.X >= 186) cells.push_back(text);
  }
  // Expected in drawing order: a block, "A", "l", a block. The exact count also protects the
  // indexes below.
  ASSERT_EQ(cells.size(), 4u);
  // Backspace on the empty name still paints the black block into the first name cell.
  EXPECT_EQ(cells[0].X, 186);
  EXPECT_EQ(cells[0].Colour, 0);
  EXPECT_EQ(cells[0].Text, "█");
  EXPECT_EQ(cells[1].X, 186);
  EXPECT_EQ(cells[1].Text, "A");
  EXPECT_EQ(cells[1].Colour, 15);
  EXPECT_EQ(cells[2].X, 194);
  EXPECT_EQ(cells[2].Text, "l");
  // Backspace paints over the cell of the "l" it removes, not the next free one at x 202, and the
  // name shrinks to "A".
  EXPECT_EQ(cells[3].X, 194);
  EXPECT_EQ(cells[3].Text, "█");
  EXPECT_EQ(cells[3].Colour, 0);
  EXPECT_EQ(run.State.at("Players[1].Name"), "A");
}

}  // namespace
