// How a run of the game ended, and the exit code every executable gives for it.
#pragma once

namespace frontend {

// Refused: a replay's `set` left a game that the program cannot run.
enum class RunEnding { None, ScriptUsedUp, Stalled, Failed, Refused };

// The exit codes of the game's executables.
constexpr int ExitPlayed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;  // the command line or a script could not be followed
constexpr int ExitStalled = 3;

constexpr int ExitCodeOf(RunEnding ending) {
  switch (ending) {
    case RunEnding::Stalled:
      return ExitStalled;
    case RunEnding::Failed:
      return ExitFailed;
    case RunEnding::Refused:
      return ExitUsage;
    case RunEnding::None:
    case RunEnding::ScriptUsedUp:
      break;
  }
  return ExitPlayed;
}

}  // namespace frontend
