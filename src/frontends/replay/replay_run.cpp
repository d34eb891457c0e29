// One run of the game under a replay script.
#include "frontends/replay/replay_run.h"

#include <exception>

#include "frontends/replay/replay_host.h"
#include "turn/start_up.h"

namespace replay {

namespace {

// The host's own ending wins over what RunGame makes of the pc::PowerOff it caused.
ReplayResult Result(const ReplayHost& host, int exitCode, std::string failure) {
  if (host.Ending() == RunEnding::None) return {exitCode, host.Trace(), std::move(failure)};
  return {frontend::ExitCodeOf(host.Ending()), host.Trace(), host.Failure()};
}

}  // namespace

ReplayResult PlayReplay(const Script& script, const std::string& pictureDir) {
  ReplayHost host(script);
  return PlayReplay(host, pictureDir);
}

ReplayResult PlayReplay(CommandSource& commands, const std::string& pictureDir,
                        std::ostream* trace) {
  ReplayHost host(commands, trace);
  return PlayReplay(host, pictureDir);
}

ReplayResult PlayReplay(ReplayHost& host, const std::string& pictureDir) {
  pc::SetHost(&host);
  int exitCode = 0;  // a game that ends by itself has played its script
  std::string failure;
  try {
    const int gameExitCode = RunGame(pictureDir);
    if (host.Ending() == RunEnding::None) host.Record("exit " + std::to_string(gameExitCode));
  } catch (const pc::PowerOff& powerOff) {
    exitCode = powerOff.ExitCode;
  } catch (const std::exception& error) {
    exitCode = 1;
    failure = error.what();
  }
  host.FlushTrace();
  pc::SetHost(nullptr);
  return Result(host, exitCode, std::move(failure));
}

}  // namespace replay
