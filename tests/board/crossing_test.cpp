// The ferry through the replay: the fare, the passage, the refusal and the answer by key or click.
#include <gtest/gtest.h>

#include <string>

#include "core/board_data.h"
#include "support/case_name.h"
#include "support/field_event_scripts.h"
#include "support/replay_harness.h"

namespace {

using namespace field_events;
using game_script::NewGame;

// Whether the trace line right after the first drawing of `text` is a pause of `ms`.
bool PausesAfter(const ReplayRun& run, const std::string& text, int ms) {
  for (size_t i = 0; i + 1 < run.Trace.size(); ++i) {
    if (run.Trace[i].ends_with("\"" + text + "\"")) {
      return run.Trace[i + 1].ends_with(" delay " + std::to_string(ms));
    }
  }
  return false;
}

// The crossing field of each shore lies right of the field in front of it: field 15 of map 1
// beside 14, field 57 of map 5 beside 56.
int FieldInFront(int map) { return map == 1 ? 14 : 56; }

std::string ToTheFerry(int map, int gold) {
  return NewGame(1) + Set("Players[1].Gold", std::to_string(gold)) +
         OnField(map, FieldInFront(map)) + Walk(3, "R");
}

struct CrossingCase {
  const char* Name;
  int Map;
  int Gold;
  std::string Answer;
  const char* Said;  // at (10, 75), for two seconds; nothing for a refusal
  int MapAfter, FieldAfter, GoldAfter;
};

class Ferry : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Ferry, TakesTheFareToTheOtherShoreOrLeavesTheHeroInFrontOfIt) {
  const CrossingCase& c = GetParam();
  const ReplayRun run = RunReplay(ToTheFerry(c.Map, c.Gold) + c.Answer);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: " + std::to_string(c.Gold) + " T.", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 25, "Überfahrt kostet 500 T.", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 45, "  Ja        Nein", 0));
  if (*c.Said != '\0') {
    EXPECT_TRUE(DrawnAt(run, 10, 75, c.Said, 0));
    EXPECT_TRUE(PausesAfter(run, c.Said, 2000));
  } else {
    EXPECT_FALSE(FindText(run, "Zu teuer."));
    EXPECT_FALSE(FindText(run, "Fahrt beginnt ..."));
  }
  EXPECT_EQ(Number(run, "Players[1].Picture"), c.MapAfter);
  EXPECT_EQ(Number(run, "ShownPicture"), c.MapAfter);
  EXPECT_EQ(Number(run, "Players[1].X"), Boards[c.MapAfter][c.FieldAfter].X);
  EXPECT_EQ(Number(run, "Players[1].Y"), Boards[c.MapAfter][c.FieldAfter].Y);
  EXPECT_EQ(Number(run, "Players[1].Gold"), c.GoldAfter);
  // The walk is over, with two steps left.
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Ferry,
    ::testing::Values(
        CrossingCase{"FromMap5WithAllHeHas", 5, 500, Key("J"), "Fahrt beginnt ...", 1, 14, 0},
        CrossingCase{"FromMap1", 1, 612, Key("j"), "Fahrt beginnt ...", 5, 56, 112},
        CrossingCase{"TooDear", 5, 499, Key("J"), "Zu teuer.", 5, 56, 499},
        CrossingCase{"RefusedOnMap1", 1, 600, Key("N"), "", 1, 14, 600},
        CrossingCase{"RefusedOnMap5", 5, 600, Key("n"), "", 5, 56, 600},
        // The dialog starts at x 200; "Ja" reaches to its column 63.
        CrossingCase{"ClickOnJa", 5, 500, "click 263 148\n", "Fahrt beginnt ...", 1, 14, 0},
        CrossingCase{"ClickRightOfJa", 5, 500, "click 264 148\n", "", 5, 56, 500},
        CrossingCase{"OtherKeysAreIgnored", 1, 600, Key("x") + Key("Home") + Key("Esc") + Key("N"),
                     "", 1, 14, 600}),
    CaseName());

TEST(Ferry, KeepsThePointerOverTheAnswerLineWithoutPuttingItOnNein) {
  const ReplayRun run = RunReplay(ToTheFerry(5, 500));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // Pulled into the box from where the walk left it, (510, 300).
  ExpectPointer(run, {216, 346, 143, 153, 346, 153});
}

}  // namespace
