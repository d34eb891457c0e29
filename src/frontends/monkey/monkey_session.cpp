// One session of the monkey, and the check of a given script.
#include "frontends/monkey/monkey_session.h"

#include <random>

#include "frontends/monkey/monkey_host.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "frontends/shared/run_ending.h"
#include "saves/slot_files.h"

namespace monkey {

namespace {

constexpr size_t ShortestSession = 100;
constexpr size_t LongestSession = 3000;

void RemoveSlotFiles() {
  for (char slot = FirstSlot; slot <= LastSlot; ++slot) {
    std::error_code ignored;
    std::filesystem::remove(std::string(1, slot) + ".sav", ignored);
  }
}

std::string ScriptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What ended the run, when it was no rule of the game.
std::string RunFault(const replay::ReplayResult& result) {
  if (result.ExitCode == frontend::ExitStalled) return "the run stalled";
  if (result.ExitCode != 0) return "the game failed: " + result.Failure;
  return "";
}

std::string Play(replay::Script& script, std::vector<std::string>& lines, InputChooser* chooser,
                 size_t budget, const std::string& pictureDir, size_t& added) {
  RemoveSlotFiles();
  MonkeyHost host(script, lines, chooser, budget);
  const replay::ReplayResult result = replay::PlayReplay(host, pictureDir);
  added = host.Added();
  return !host.Broken().empty() ? host.Broken() : RunFault(result);
}

}  // namespace

SessionResult PlayRandomSession(uint32_t seed, size_t budget, const std::string& pictureDir) {
  std::mt19937 lengths(seed);
  const size_t length =
      std::uniform_int_distribution<size_t>(ShortestSession, LongestSession)(lengths);
  SessionResult session;
  session.Script.push_back("seed " + std::to_string(seed));
  replay::Script script = replay::ParseScript(session.Script.front());
  InputChooser chooser(seed ^ 0x9E3779B9u);
  session.Violation =
      Play(script, session.Script, &chooser, std::min(length, budget), pictureDir, session.Inputs);
  return session;
}

std::string CheckScript(const std::vector<std::string>& lines, const std::string& pictureDir) {
  replay::Script script;
  try {
    script = replay::ParseScript(ScriptText(lines));
  } catch (const replay::ScriptError& error) {
    return std::string("the script is faulty: ") + error.what();
  }
  std::vector<std::string> unused;
  size_t added = 0;
  return Play(script, unused, nullptr, 0, pictureDir, added);
}

}  // namespace monkey
