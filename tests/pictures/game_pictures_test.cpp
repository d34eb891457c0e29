// The game finds its pictures beside the executable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_harness.h"

namespace {

std::vector<std::string> PictureLines(const ReplayRun& run) {
  std::vector<std::string> pictures;
  for (const std::string& line : run.Trace) {
    const size_t at = line.find(" picture ");
    if (at != std::string::npos) pictures.push_back(line.substr(at + 1));
  }
  return pictures;
}

TEST(GamePicturesTest, TitleStartScreenAndFirstMapComeFromThePictureFiles) {
  const ReplayRun run = RunReplay("key x\nkey n\nkey 1\ntext Hans\nkey Enter\nkey x\nidle 100\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(PictureLines(run), (std::vector<std::string>{"picture 14", "picture 13", "picture 2"}));
}

}  // namespace
