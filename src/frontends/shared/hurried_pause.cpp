// One of the game's pauses on a front end's own clock, which the player may hurry.
#include "frontends/shared/hurried_pause.h"

#include <cmath>

namespace frontend {

namespace {

double Rate(bool hurried) { return hurried ? HurryFactor : 1; }

}  // namespace

unsigned HurriedPause::RealWait(bool hurried) const {
  if (Over()) return 0;
  return static_cast<unsigned>(std::ceil(left_ / Rate(hurried)));
}

void HurriedPause::Pass(double realMilliseconds, bool hurried) {
  left_ -= realMilliseconds * Rate(hurried);
}

}  // namespace frontend
