// Holds a replay run against a scenario's expectations: state lines of the dump and trace events
// in the order they must come.
#pragma once

#include <string>
#include <vector>

#include "support/replay_harness.h"

namespace scenario {

// The expectations of a NAME.expect file, one a line; blank lines and lines starting with "#"
// are skipped:
// - `NAME = VALUE`: the state dump holds this line, as the dump writes it (strings in quotes);
// - a trace event without its time (`picture 2`, `key W`, `text 10 340 15 "Hans ist an der
//   Reihe."`, `end`), or `text "S"` for S drawn anywhere in any colour: the trace holds it after
//   the event the trace line before it matched.
// What does not hold, and every line that is neither, one text each naming the line; none when
// the run is as expected. A file that expects nothing is a fault too.
std::vector<std::string> Check(const std::string& expectations, const ReplayRun& run);

}  // namespace scenario
