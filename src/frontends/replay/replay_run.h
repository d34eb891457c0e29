// One run of the game under a replay script.
#pragma once

#include <string>

#include "frontends/replay/script.h"

namespace replay {

struct ReplayResult {
  int ExitCode = 0;     // 0 played, 3 stalled, 1 failed
  std::string Trace;    // UTF-8 lines
  std::string Failure;  // what failed, for exit code 1
};

class ReplayHost;

// Runs the whole program with pictures from pictureDir, fed by the script.
ReplayResult PlayReplay(const Script& script, const std::string& pictureDir);
// The same with a host of the caller's, which may look at the game as it goes.
ReplayResult PlayReplay(ReplayHost& host, const std::string& pictureDir);

}  // namespace replay
