// Plays a replay script inside the test process, for tables of thousands of scripts where a
// process each would be slow; afterwards the game's globals hold the state the run ended in.
#pragma once

#include <string>

#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "platform/display.h"
#include "support/temp_folder.h"

namespace walk_test {

// The maps are read from an empty folder: loading the pictures would take most of the time, and
// the walk goes the same way over a black screen.
inline replay::ReplayResult PlayInProcess(const std::string& script) {
  static const TempFolder noPictures("runenpfad-walk-no-pictures");
  return replay::PlayReplay(replay::ParseScript(script), noPictures.Path());
}

// Whether hero 1's token stands at (x, y) on the visible page: his colour framed in white, 5x6
// pixels from (x - 7, y - 3).
inline bool TokenShownAt(int x, int y) {
  const pc::Page& page = pc::Display().Pages[pc::Display().VisualPage];
  const auto pixel = [&](int dx, int dy) {
    return page[(y - 3 + dy) * pc::ScreenWidth + x - 7 + dx];
  };
  return pixel(0, 0) == 15 && pixel(4, 5) == 15 && pixel(2, 2) == 11;
}

}  // namespace walk_test
