// The inscriptions through the replay: each gives its part of the formula and ends the walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_data.h"
#include "support/board_test_helpers.h"
#include "support/case_name.h"
#include "support/field_event_scripts.h"
#include "support/replay_harness.h"

namespace {

using namespace field_events;
using game_script::NewGame;

struct InscriptionCase {
  int Map, Field;
  int Bit;         // the sub-maps' inscriptions in order, three to a sub-map
  int From;        // a field with an exit onto it
  char Direction;  // of that exit
};

// Every inscription of the board, with a way onto it.
std::vector<InscriptionCase> AllInscriptions() {
  std::vector<InscriptionCase> cases;
  for (int map = MainMapCount + 1; map <= MapCount; ++map) {
    int bit = 3 * (map - MainMapCount - 1);
    for (int field = 1; field <= FieldCount(map); ++field) {
      if ((Boards[map][field].Flags & Inscription) == 0) continue;
      InscriptionCase c{map, field, bit++, 0, ' '};
      for (const WalkDirection& out : WalkDirections) {
        const int from = board_test::FieldBeside(map, field, out.Exit);
        if (from != 0 && (Boards[map][from].Exits & out.Back) != 0) {
          c.From = from;
          c.Direction = board_test::DirectionOf(out.Back).Letter;
        }
      }
      cases.push_back(c);
    }
  }
  return cases;
}

class ReadingAnInscription : public ::testing::TestWithParam<InscriptionCase> {};

TEST_P(ReadingAnInscription, GivesItsPartAndEndsTheWalkWithStepsLeft) {
  const InscriptionCase& c = GetParam();
  ASSERT_NE(c.From, 0);
  const ReplayRun run = RunReplay(NewGame(1) + OnField(c.Map, c.From) + Walk(3, {c.Direction}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, "Players[1].FormulaBits"), 1 << c.Bit);
  EXPECT_TRUE(FindText(run, "Hans hat eine Inschrift gelesen"));
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[c.Map][c.Field].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[c.Map][c.Field].Y);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

INSTANTIATE_TEST_SUITE_P(AllFifteen, ReadingAnInscription, ::testing::ValuesIn(AllInscriptions()),
                         [](const auto& testCase) {
                           return "Map" + std::to_string(testCase.param.Map) + "Field" +
                                  std::to_string(testCase.param.Field);
                         });

struct FormulaCase {
  const char* Name;
  int Before;
  int Map, From;  // the inscription is read by one step in Direction
  char Direction;
  int After;
};

class FormulaParts : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaParts, OnlyEverGainBits) {
  const FormulaCase& c = GetParam();
  const ReplayRun run =
      RunReplay(NewGame(1) + Set("Players[1].FormulaBits", std::to_string(c.Before)) +
                OnField(c.Map, c.From) + Walk({c.Direction}));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans hat eine Inschrift gelesen"));
  EXPECT_EQ(Number(run, "Players[1].FormulaBits"), c.After);
}

INSTANTIATE_TEST_SUITE_P(Formula, FormulaParts,
                         ::testing::Values(FormulaCase{"TheSameTwiceAddsNothing", 5, 7, 2, 'U', 5},
                                           FormulaCase{"TheFifteenthCompletesIt", 0x3FFF, 11, 58,
                                                       'R', 0x7FFF}),
                         CaseName());

// The first field of map 7 is an inscription, with field 2 below it.
std::string ReadFirstInscription(const std::string& during) {
  return NewGame(1) + OnField(7, 2) + Walk(3, "U") + during;
}

long long TimeOf(const ReplayRun& run, const std::string& text) {
  const auto line = FindText(run, text);
  return line ? line->Time : -1;
}

// The time from the inscription's message to the next prompt.
long long Pause(const ReplayRun& run) {
  long long read = TimeOf(run, "Hans hat eine Inschrift gelesen");
  for (const TraceText& line : TextLines(run)) {
    if (line.Time >= read && line.Text == "Hans ist an der Reihe.") return line.Time - read;
  }
  return -1;
}

TEST(InscriptionPause, LastsOneAndAHalfSecondsWithoutInput) {
  const ReplayRun run = RunReplay(ReadFirstInscription("idle 3000\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // 100 pauses of 15 ms, and the virtual clock's tick for each poll between them.
  EXPECT_GE(Pause(run), 1500);
  EXPECT_LE(Pause(run), 1700);
}

struct PauseEndCase {
  const char* Name;
  std::string Input;
};

class InscriptionPauseEnd : public ::testing::TestWithParam<PauseEndCase> {};

// A key that ends the pause is used up by it: a G starts no walk.
TEST_P(InscriptionPauseEnd, ComesEarlyWithAKeyOrAClick) {
  const ReplayRun run = RunReplay(ReadFirstInscription("idle 200\n" + GetParam().Input));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_GE(Pause(run), 200);
  EXPECT_LT(Pause(run), 400);
  int walks = 0;
  for (const TraceText& line : TextLines(run)) walks += line.Text.starts_with("Hans darf");
  EXPECT_EQ(walks, 1);
  EXPECT_EQ(Number(run, "HasWalked"), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InscriptionPauseEnd,
                         ::testing::Values(PauseEndCase{"Key", Key("G")},
                                           PauseEndCase{"ExtendedKey", Key("Home")},
                                           PauseEndCase{"Click", "click 510 300\n"}),
                         CaseName());

}  // namespace
