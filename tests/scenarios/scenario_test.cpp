// Every scenario of this folder: NAME.txt played by the replay, held against NAME.expect. The
// folder is read when the tests start, so a new scenario is two files and no code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/replay_harness.h"
#include "support/scenario_check.h"

namespace {

namespace fs = std::filesystem;

const fs::path Folder = RUNENPFAD_SCENARIOS;

// Every NAME with a NAME.txt or a NAME.expect, so that one without the other fails.
std::vector<std::string> ScenarioNames() {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".txt" || path.extension() == ".expect") {
      names.insert(path.stem().string());
    }
  }
  return {names.begin(), names.end()};
}

// A test name keeps letters, digits and underscores only.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PlaysAsItsExpectationsSay) {
  const fs::path script = Folder / (GetParam() + ".txt");
  const fs::path expect = Folder / (GetParam() + ".expect");
  ASSERT_TRUE(fs::exists(script)) << "no " << script.filename() << " beside the expectations";
  ASSERT_TRUE(fs::exists(expect)) << "no " << expect.filename() << " beside the script";
  const ReplayRun run = RunReplay(ReadFile(script));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  for (const std::string& problem : scenario::Check(ReadFile(expect), run)) {
    ADD_FAILURE() << expect.filename().string() << " " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Scenario, ::testing::ValuesIn(ScenarioNames()), TestName);

}  // namespace
