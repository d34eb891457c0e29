// The monkey's runs: sessions that keep the rules, the check of a script, the shrinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/monkey/monkey_jobs.h"
#include "frontends/monkey/shrink.h"
#include "saves/save_file_format.h"
#include "support/game_script.h"

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(MonkeyRun, PlaysItsInputsInSessionsOfManySeedsWithoutAViolation) {
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    const monkey::MonkeyTotals totals = monkey::RunMonkey(5, 4000, jobs);
    EXPECT_EQ(totals.Inputs, 4000u);
    EXPECT_GE(totals.Sessions, static_cast<uint64_t>(jobs));
    EXPECT_EQ(totals.Violations, 0u) << totals.Rule;
    EXPECT_TRUE(totals.Shortest.empty());
  }
}

// A sample of hostile slot files: valid games with their values pushed to and beyond the edges and
// the rules between them broken. Those the loader takes keep every rule as the monkey plays on from
// them; those it refuses leave a new game to play.
TEST(MonkeyRun, PlaysOnFromHostileSavedGamesWithoutAViolation) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(RUNENPFAD_FIXTURES) / "saves" / "hostile")) {
    paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> games;
  int loading = 0;
  for (const auto& path : paths) {
    std::ifstream file(path, std::ios::binary);
    games.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    loading += ParseSaveFile(games.back()) ? 1 : 0;
  }
  ASSERT_GT(loading, 0);
  ASSERT_LT(loading, static_cast<int>(games.size()));
  const monkey::MonkeyTotals totals = monkey::RunMonkey(22, 20000 * games.size(), 2, games);
  EXPECT_GE(totals.Sessions, games.size());
  EXPECT_EQ(totals.Violations, 0u) << totals.Rule;
}

TEST(MonkeyRun, ChecksAScriptAfterEveryInput) {
  const std::string start = game_script::NewGame(1);
  EXPECT_EQ(monkey::CheckScriptAlone(LinesOf(start + "key W\nidle 1000\n")), "");
  EXPECT_EQ(monkey::CheckScriptAlone(LinesOf(start + "set Players[1].RestCount 3\nkey W\n")),
            "the game at the command prompt keeps every limit of a saved game: "
            "Players[1].RestCount lies in 0..2");
  EXPECT_EQ(monkey::CheckScriptAlone(LinesOf(start + "set Players[1].X 1000\nkey x\n")),
            "the game at the command prompt keeps every limit of a saved game: "
            "Players[1]: he stands where a walk can leave him on his map");
  EXPECT_EQ(monkey::CheckScriptAlone({"key x", "click 100 100", "key n"}), "the run stalled");
}

TEST(MonkeyRun, ShrinksAFailingScriptToTheLinesThatBreakTheSameRule) {
  const std::vector<std::string> script = {"seed 4", "a", "b", "bad", "c", "d", "worse", "e"};
  int tries = 0;
  const auto violation = [&tries](const std::vector<std::string>& lines) {
    ++tries;
    bool bad = false, worse = false;
    for (const std::string& line : lines) {
      bad = bad || line == "bad";
      worse = worse || line == "worse";
    }
    return bad && worse ? "both" : bad ? "bad alone" : "";
  };
  EXPECT_EQ(monkey::Shrink(script, "both", violation, 100),
            (std::vector<std::string>{"seed 4", "bad", "worse"}));
  EXPECT_LE(tries, 100);
  // Two tries find no shorter script here.
  EXPECT_EQ(monkey::Shrink(script, "both", violation, 2), script);
}

}  // namespace
