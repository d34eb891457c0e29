// The game finds its pictures beside the executable.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

TEST(GamePicturesTest, TitleStartScreenAndFirstMapComeFromThePictureFiles) {
  const ReplayRun run = RunReplay(game_script::NewGame(1));
  // A run that failed may have a cut-off trace, so the test stops here and shows the run's errors.
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const std::vector<TracePicture> pictures = PictureLines(run);
  std::vector<int> numbers;
  for (const TracePicture& picture : pictures) {
    EXPECT_TRUE(picture.Found) << "picture " << picture.Number;
    numbers.push_back(picture.Number);
  }
  // Comparing the whole list also catches a picture loaded twice, in another order or in addition.
  EXPECT_EQ(numbers, (std::vector<int>{14, 13, 2}));
}

}  // namespace
