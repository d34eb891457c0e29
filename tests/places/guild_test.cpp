// The adventurers' guild through the replay: the advice, the rise in level and the victory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_data.h"
#include "core/game_state.h"
#include "support/case_name.h"
#include "support/field_event_scripts.h"
#include "support/in_process_replay.h"
#include "support/replay_harness.h"

namespace {

using namespace field_events;
using game_script::NewGame;

// This text marks where the guild visit begins in a run's trace. PromptAfterTheVisit ignores
// prompts from before it, and the victory test requires that it is missing.
constexpr char Welcome[] = "Hans ist in der Gilde der Abenteurer.";
constexpr char HansTurn[] = "Hans ist an der Reihe.";

// A new hero stands on field 27 of map 2, right below the guild.
// His life points and hit chance are odd ones, to be seen unchanged after a rise.
std::string IntoTheGuild(int level, int experience, int gold, int formula = 0) {
  // Each Set adds a line of script, so the values are in place before the walk at the end leads
  // the hero in.
  return NewGame(1) + Set("Players[1].MaxLifePoints", "57") + Set("Players[1].HitChance", "83") +
         Set("Players[1].Level", std::to_string(level)) +
         Set("Players[1].Experience", std::to_string(experience)) +
         Set("Players[1].Gold", std::to_string(gold)) +
         Set("Players[1].FormulaBits", std::to_string(formula)) + Walk(3, "U");
}

// Whether Hans's prompt came again after the guild had welcomed him.
bool PromptAfterTheVisit(const ReplayRun& run) {
  // A run that never drew the welcome yields false, the same answer as a visit that is still
  // waiting.
  const auto welcome = FindText(run, Welcome);
  if (!welcome) return false;
  for (const TraceText& line : TextLines(run)) {
    // A prompt with the same time stamp as the welcome still counts, hence >= and not >. The text
    // must match as a whole.
    if (line.Time >= welcome->Time && line.Text == HansTurn) return true;
  }
  return false;
}

struct Line {
  int Y;
  std::string Text;
};

// There is no field for the experience afterwards, because the test expects it unchanged in each
// case. Answer is replay script, either keys or clicks.
struct VisitCase {
  const char* Name;
  int Level, Experience, Gold;
  std::vector<Line> Lines;  // at x 10 of the dialog, in black
  std::string Answer;       // what ends the visit
  int LevelAfter, GoldAfter;
};

class GuildVisit : public ::testing::TestWithParam<VisitCase> {};

TEST_P(GuildVisit, TellsWhatTheHeroLacksOrOffersTheNextLevel) {
  const VisitCase& c = GetParam();
  const ReplayRun run = RunReplay(IntoTheGuild(c.Level, c.Experience, c.Gold) + c.Answer);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, Welcome));
  // The gold line shows what the hero brought in, before any fee: RisesForTheFee expects "Gold: 50
  // T" here and 0 in the state at the end.
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: " + std::to_string(c.Gold) + " T", 0));
  for (const Line& line : c.Lines) {
    EXPECT_TRUE(DrawnAt(run, 10, line.Y, line.Text, 0)) << line.Text;
  }
  EXPECT_EQ(Number(run, "Players[1].Level"), c.LevelAfter);
  EXPECT_EQ(Number(run, "Players[1].Gold"), c.GoldAfter);
  // Experience is what a hero must have, not what he pays; a rise gives neither life points nor
  // a better hit chance.
  EXPECT_EQ(Number(run, "Players[1].Experience"), c.Experience);
  // Both numbers are the ones IntoTheGuild sets, so they have to be changed there and here
  // together.
  EXPECT_EQ(Number(run, "Players[1].MaxLifePoints"), 57);
  EXPECT_EQ(Number(run, "Players[1].HitChance"), 83);
  // Out in front of the guild, on field 27, with the walk over.
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[StartMap][StartField].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[StartMap][StartField].Y);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  // Each Answer carries the visit to its end, including the key or click that closes a final
  // message, so the prompt must be back.
  EXPECT_TRUE(PromptAfterTheVisit(run));
}

// The level is the one the hero wants to reach, not the one he has. With 99 of 100 points at level
// 1 the call is CannotRise(2, 1, "Erfahrungspunkte.").
std::vector<Line> CannotRise(int level, int missing, const std::string& what) {
  return {{25, "Hans kann noch"},
          {35, "nicht in die " + std::to_string(level) + ". Stufe"},
          {45, "aufsteigen."},
          {55, "Es fehlen noch " + std::to_string(missing)},
          {65, what}};
}

std::vector<Line> Offer(int level, int fee) {
  return {{25, "Hans kann in die"},
          {35, std::to_string(level) + ". Stufe aufsteigen."},
          {45, "Gebühr: " + std::to_string(fee) + " T"},
          {65, "  Ja        Nein"}};
}

// The offer's rows are expected too, since the hero has to see and accept it before the message on
// row 85 appears.
std::vector<Line> Risen(int level, int fee) {
  std::vector<Line> lines = Offer(level, fee);
  lines.push_back({85, std::to_string(level) + ". Stufe erreicht."});
  return lines;
}

// The cases sit on the limits: 99 against 100 points, 49 against 50 Taler. With neither points nor
// Taler the missing points are named. A rise takes the fee alone: 80 - 50 leaves 30, and 800 - 700
// leaves 100. A click at column 263 accepts and one at 264 declines, so this pair pins the right
// edge of "Ja". The stray "x" before "N" must not count as an acceptance.
INSTANTIATE_TEST_SUITE_P(
    Visitors, GuildVisit,
    ::testing::Values(
        VisitCase{"OneExperiencePointShort", 1, 99, 500, CannotRise(2, 1, "Erfahrungspunkte."),
                  Key("Space"), 1, 500},
        VisitCase{"ExperienceIsToldBeforeTaler", 1, 0, 0, CannotRise(2, 100, "Erfahrungspunkte."),
                  Key("Space"), 1, 0},
        VisitCase{"OneTalerShort", 1, 100, 49, CannotRise(2, 1, "Taler."), "click 250 200\n", 1,
                  49},
        VisitCase{"AtTheHighestLevel",
                  13,
                  65535,
                  65535,
                  {{25, "Hans hat die höchste"}, {35, "Stufe erreicht."}},
                  Key("Space"),
                  13,
                  65535},
        VisitCase{"RisesForTheFee", 1, 100, 50, Risen(2, 50), Key("J") + Key("Space"), 2, 0},
        VisitCase{"RisesByAClickOnJa", 1, 150, 80, Risen(2, 50), "click 263 168\nclick 300 200\n",
                  2, 30},
        VisitCase{"RisesToTheTop", 12, 7700, 800, Risen(13, 700), Key("j") + Key("Space"), 13, 100},
        VisitCase{"DeclinesTheOffer", 1, 100, 50, Offer(2, 50), Key("x") + Key("N"), 1, 50},
        VisitCase{"DeclinesByAClickBesideJa", 1, 100, 50, Offer(2, 50), "click 264 168\n", 1, 50}),
    CaseName());

TEST(GuildVisit, TheOfferPutsThePointerOnNein) {
  // No answer follows the walk, so the replay ends with the offer still open and the pointer where
  // the dialog put it.
  const ReplayRun run = RunReplay(IntoTheGuild(1, 100, 50));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ExpectPointer(run, {222, 350, 165, 172, 340, 170});
}

struct WaitCase {
  const char* Name;
  int Level, Experience, Gold;
  std::string Answer;
  bool Waits;  // for a key or a click after the answer
};

class GuildWait : public ::testing::TestWithParam<WaitCase> {};

// The scripts stop right after the answer, without the key that would close a message. Whether the
// prompt has come back therefore tells a closed visit from one that still waits.
TEST_P(GuildWait, FollowsEveryVisitButADeclinedOffer) {
  const WaitCase& c = GetParam();
  const ReplayRun run = RunReplay(IntoTheGuild(c.Level, c.Experience, c.Gold) + c.Answer);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(PromptAfterTheVisit(run), !c.Waits);
}

// The last two cases have an empty answer: a hero who cannot rise is asked nothing, and his visit
// waits as soon as the text is drawn.
INSTANTIATE_TEST_SUITE_P(Answers, GuildWait,
                         ::testing::Values(WaitCase{"Declined", 1, 100, 50, Key("N"), false},
                                           WaitCase{"Accepted", 1, 100, 50, Key("J"), true},
                                           WaitCase{"TooFewTaler", 1, 100, 0, "", true},
                                           WaitCase{"HighestLevel", 13, 0, 0, "", true}),
                         CaseName());

TEST(GuildVisit, LeavesTheTokenOnFieldTwentySeven) {
  // Played inside the test process, so that the checks below can read the game's own Players array
  // and the drawn token instead of a ReplayRun.
  walk_test::PlayInProcess(IntoTheGuild(1, 0, 0) + Key("Space"));
  const FieldRecord& front = Boards[StartMap][StartField];
  EXPECT_EQ(Players[1].Y, front.Y);
  EXPECT_TRUE(walk_test::TokenShownAt(front.X, front.Y));
  // The token must not be left behind on field 28 either, which is looked up by its row in the
  // same column.
  EXPECT_FALSE(walk_test::TokenShownAt(front.X, Boards[StartMap][28].Y));
}

// Where the trace line of the first event that begins with `event` stands, or -1.
int IndexOf(const ReplayRun& run, const std::string& event) {
  for (size_t i = 0; i < run.Trace.size(); ++i) {
    // A trace line is a time, a blank and the event. Without a blank, find gives npos and npos + 1
    // wraps to 0, so the whole line is compared. The match is on the beginning: "picture 15" would
    // also accept "picture 150".
    const size_t blank = run.Trace[i].find(' ');
    if (run.Trace[i].compare(blank + 1, event.size(), event) == 0) return static_cast<int>(i);
  }
  return -1;
}

TEST(Victory, TheWholeFormulaEndsTheGameOnTheVictoryPicture) {
  // The hero could rise, but the victory comes first and takes nothing.
  const ReplayRun run = RunReplay(IntoTheGuild(1, 100, 50, 0x7FFF) + Key("J") + Key("Space"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const int victory = IndexOf(run, "picture 15");
  // Stops the test on -1, which would make the positions worked out from it below meaningless.
  ASSERT_GE(victory, 0);
  EXPECT_EQ(IndexOf(run, "delay 12000"), victory + 1);
  EXPECT_EQ(run.Trace.back().substr(run.Trace.back().find(' ') + 1), "exit 0");
  // Picture, delay and exit are the last three events, at victory, victory + 1 and victory + 2.
  // Hence the trace has victory + 3 lines, and the two keys left no event of their own.
  EXPECT_EQ(static_cast<int>(run.Trace.size()), victory + 3);
  EXPECT_FALSE(FindText(run, Welcome));
  EXPECT_EQ(Number(run, "GameOver"), 1);
  EXPECT_EQ(Number(run, "Players[1].Level"), 1);
  EXPECT_EQ(Number(run, "Players[1].Gold"), 50);
}

class FourteenParts : public ::testing::TestWithParam<int> {};

// Clears one bit of the full formula: for bit 7, 0x7FFF becomes 0x7F7F. With 0 points and 0 Taler
// the visitor is then refused as usual, and Space closes the message.
TEST_P(FourteenParts, MakeAVisitorLikeAnyOther) {
  const ReplayRun run =
      RunReplay(IntoTheGuild(1, 0, 0, 0x7FFF & ~(1 << GetParam())) + Key("Space"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, Welcome));
  EXPECT_EQ(IndexOf(run, "picture 15"), -1);
  EXPECT_EQ(Number(run, "GameOver"), 0);
}

// The lowest, a middle and the highest of the 15 bits, so a check that overlooks either end would
// be noticed.
INSTANTIATE_TEST_SUITE_P(MissingBit, FourteenParts, ::testing::Values(0, 7, 14));

}  // namespace
