// One run of the game under a replay script.
#pragma once

#include <ostream>
#include <string>

#include "frontends/replay/script.h"

namespace replay {

struct ReplayResult {
  int ExitCode = 0;     // 0 played, 2 a `set` refused, 3 stalled, 1 failed
  std::string Trace;    // UTF-8 lines, when kept
  std::string Failure;  // what failed or was refused, for exit codes 1 and 2
};

class ReplayHost;

// Runs the whole program with pictures from pictureDir, fed by the script; the result holds the
// whole trace.
ReplayResult PlayReplay(const Script& script, const std::string& pictureDir);
// The same, but the trace goes to `trace` line by line as the run goes, or nowhere when it is
// null; the result holds none of it.
ReplayResult PlayReplay(CommandSource& commands, const std::string& pictureDir,
                        std::ostream* trace);
// The same with a host of the caller's, which may look at the game as it goes.
ReplayResult PlayReplay(ReplayHost& host, const std::string& pictureDir);

}  // namespace replay
