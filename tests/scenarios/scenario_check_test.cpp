// The scenarios' check: what it takes from an expectations file, and what it reports.
#include "support/scenario_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

ReplayRun ARun() {
  ReplayRun run;
  run.ExitCode = 0;
  run.Trace = {"150 picture 14",
               "151 key Space",
               "151 text 10 340 15 \"Spiel laden (J/N) ?\"",
               "160 key n",
               "170 text 10 340 15 \"Hans ist an der Reihe.\"",
               "200 end"};
  // The dump holds the name without quotes, while the first case expects it as "Hans" in quotes;
  // both must count as equal.
  run.State = {{"PlayerCount", "1"}, {"Players[1].Name", "Hans"}};
  return run;
}

struct CheckCase {
  const char* Name;
  std::string Expectations;
  std::vector<std::string> Problems;
};

class ScenarioCheck : public ::testing::TestWithParam<CheckCase> {};

// The whole list of reports is compared, so their number, order and wording count, and an empty
// list means that everything held.
TEST_P(ScenarioCheck, ReportsWhatDoesNotHoldByItsLine) {
  EXPECT_EQ(scenario::Check(GetParam().Expectations, ARun()), GetParam().Problems);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioCheck,
    ::testing::Values(
        CheckCase{"TraceEventsInTheirOrderAndStateLines",
                  "# a comment\n\npicture 14\ntext \"Spiel laden (J/N) ?\"\nkey n\n"
                  "text 10 340 15 \"Hans ist an der Reihe.\"\nend\r\nPlayerCount = 1\n"
                  "Players[1].Name = \"Hans\"\n",
                  {}},
        CheckCase{"AnEventBeforeTheOneMatchedLastIsNotFoundAgain",
                  "key n\npicture 14\n",
                  {"line 2: the trace has no picture 14 after its line 4 (160 key n)"}},
        CheckCase{"ATextAtAnotherPlaceIsAnotherEvent",
                  "text 10 300 15 \"Spiel laden (J/N) ?\"\n",
                  {"line 1: the trace has no text 10 300 15 \"Spiel laden (J/N) ?\""}},
        CheckCase{"AQuotedTextMatchesOnlyWhole",
                  "text \"Spiel laden\"\n",
                  {"line 1: the trace has no text \"Spiel laden\""}},
        CheckCase{
            "AStateLineThatDiffers",
            "PlayerCount = 2\nPlayers[1].Gold = 5\n",
            {"line 1: PlayerCount is 1, not 2", "line 2: the state dump has no Players[1].Gold"}},
        CheckCase{"ALineOfNeitherKind",
                  "Hans ist an der Reihe.\n",
                  {"line 1: neither a trace event nor NAME = VALUE: Hans ist an der Reihe."}},
        CheckCase{
            "NothingToCheck", "# only a comment\n\n", {"the expectations hold no line to check"}}),
    CaseName());

}  // namespace
