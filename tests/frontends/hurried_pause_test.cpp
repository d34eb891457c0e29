// A pause of the game on a front end's own clock: a real millisecond a millisecond, four of them
// while the player holds Space or Tab.
#include "frontends/shared/hurried_pause.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Stretch {
  double Real;  // real milliseconds
  bool Hurried;
};

struct Case {
  const char* Name;
  double Pause;
  std::vector<Stretch> Passed;
  bool Over;
  unsigned WaitLeft;  // the real wait still due, unhurried
};

TEST(HurriedPause, RealTimePassesThePauseAtThePlayersPace) {
  const Case cases[] = {
      {"a whole pause unhurried", 1500, {{1500, false}}, true, 0},
      {"one millisecond short", 1500, {{1499, false}}, false, 1},
      {"hurried throughout", 1500, {{375, true}}, true, 0},
      {"hurried for a part of it", 1500, {{500, false}, {100, true}}, false, 600},
      {"hurried for the rest", 1500, {{500, false}, {250, true}}, true, 0},
      {"nothing passed yet", 12000, {}, false, 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    frontend::HurriedPause pause(c.Pause);
    for (const Stretch& stretch : c.Passed) pause.Pass(stretch.Real, stretch.Hurried);
    EXPECT_EQ(pause.Over(), c.Over);
    EXPECT_EQ(pause.RealWait(false), c.WaitLeft);
  }
}

TEST(HurriedPause, AHurriedWaitIsAQuarterRoundedUp) {
  frontend::HurriedPause pause(1001);
  EXPECT_EQ(pause.RealWait(true), 251u);
  pause.Pass(250, true);
  EXPECT_FALSE(pause.Over());
  EXPECT_EQ(pause.RealWait(true), 1u);
}

}  // namespace
