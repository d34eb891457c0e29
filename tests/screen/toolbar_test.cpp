// Which toolbar button a click hits, and the message emptied by a click between buttons.
#include "screen/toolbar.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/message_line.h"

namespace {

// Button is 0 where no button is hit. EmptiesMessage holds only for a miss within the button row,
// y 295 to 319; a miss above or below it leaves the message alone, as at (50, 320).
struct ClickCase {
  int X, Y;
  int Button;
  bool EmptiesMessage;
};

class ToolbarClick : public ::testing::TestWithParam<ClickCase> {
 protected:
  // The message must be there beforehand, or an emptied one could not be told from one never set.
  void SetUp() override { MessageText = "Hans ist an der Reihe."; }
  void TearDown() override { MessageText.clear(); }
};

TEST_P(ToolbarClick, HitsItsButton) {
  const ClickCase& c = GetParam();
  EXPECT_EQ(ToolbarButtonAt(c.X, c.Y), c.Button) << "at " << c.X << "," << c.Y;
  // Checked after the call above, since it is the hit test itself that empties the message.
  EXPECT_EQ(MessageText.empty(), c.EmptiesMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ToolbarClick,
    ::testing::Values(
        ClickCase{10, 295, 1, false}, ClickCase{45, 319, 1, false}, ClickCase{46, 300, 0, true},
        ClickCase{59, 300, 0, true}, ClickCase{60, 300, 2, false}, ClickCase{145, 300, 3, false},
        ClickCase{160, 300, 4, false}, ClickCase{245, 300, 5, false}, ClickCase{260, 300, 6, false},
        ClickCase{345, 300, 7, false}, ClickCase{360, 300, 8, false}, ClickCase{445, 300, 9, false},
        ClickCase{446, 300, 0, true}, ClickCase{584, 300, 0, true}, ClickCase{585, 300, 10, false},
        ClickCase{620, 300, 10, false}, ClickCase{621, 300, 0, true}, ClickCase{20, 294, 0, false},
        ClickCase{20, 320, 0, false}, ClickCase{50, 320, 0, false}),
    [](const auto& testCase) {
      // Test names must differ and hold no punctuation, so the click's position serves, as in
      // X10Y295.
      return "X" + std::to_string(testCase.param.X) + "Y" + std::to_string(testCase.param.Y);
    });

}  // namespace
