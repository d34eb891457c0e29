// Plays a replay script inside the test process, for tables of thousands of scripts where a
// process each would be slow; afterwards the game's globals hold the state the run ended in.
#pragma once

#include <string>

#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "temp_folder.h"

namespace walk_test {

// The maps are read from an empty folder: loading the pictures would take most of the time, and
// the walk goes the same way over a black screen.
inline replay::ReplayResult PlayInProcess(const std::string& script) {
  static const TempFolder noPictures("runenpfad-walk-no-pictures");
  return replay::PlayReplay(replay::ParseScript(script), noPictures.Path());
}

}  // namespace walk_test
