// Fuzz target: bytes as a replay script. The parser takes it or names its faulty lines, every value
// it takes lies within its variable's range, and the game then plays the script for a while: a
// `set` the game cannot survive is found here, not only one the parser refuses.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "frontends/replay/replay_host.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "fuzz_failure.h"

namespace {

// Polls and pauses of one run: enough for a new game and a few hundred keys after it.
constexpr int MostSteps = 20000;

// The replay's host, ending the run after a bounded number of polls and pauses, so that
// `idle 4294967295` or a duel of heroes who seldom wound each other ends soon.
class BoundedHost : public replay::ReplayHost {
 public:
  explicit BoundedHost(const replay::Script& script) : ReplayHost(script) {}
  void Poll(pc::PollKind kind) override {
    Step();
    ReplayHost::Poll(kind);
  }
  void Delay(unsigned milliseconds) override {
    Step();
    ReplayHost::Delay(milliseconds);
  }

 private:
  void Step() {
    if (++steps_ > MostSteps) throw pc::PowerOff{0};
  }
  int steps_ = 0;
};

// Saved games go into a folder of the target's own; pictures are read from none, so the game plays
// over a black screen.
void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  char pattern[] = "/tmp/fuzz-replay-script-XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) FuzzFailure("no scratch folder");
  entered = true;
}

void CheckParsed(const replay::Script& script) {
  for (const replay::Command& command : script.Commands) {
    if (command.Kind == replay::CommandKind::Type && command.Keys.empty())
      FuzzFailure("no keys to type");
    if (command.Kind != replay::CommandKind::Set) continue;
    const replay::StateVariable& variable = *command.Variable;
    if (!variable.Assign) FuzzFailure("a read-only variable is set");
    if (variable.IsText) {
      if (std::get<std::string>(command.Value).size() > variable.MaxLength)
        FuzzFailure("text too long");
    } else {
      const int64_t value = std::get<int64_t>(command.Value);
      if (value < variable.Min || value > variable.Max) FuzzFailure("a number out of its range");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  replay::Script script;
  try {
    script = replay::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const replay::ScriptError& error) {
    if (std::string_view(error.what()).substr(0, 5) != "line ")
      FuzzFailure("an error without its line");
    return 0;
  }
  CheckParsed(script);
  // Screenshots would write wherever the input names.
  std::erase_if(script.Commands, [](const replay::Command& command) {
    return command.Kind == replay::CommandKind::Shot;
  });
  EnterScratchFolder();
  BoundedHost host(script);
  const replay::ReplayResult result = replay::PlayReplay(host, "no-pictures");
  if (result.ExitCode == 1) FuzzFailure(("the game failed: " + result.Failure).c_str());
  return 0;
}
