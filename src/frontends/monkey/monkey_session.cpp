// One session of the monkey, and the check of a given script.
#include "frontends/monkey/monkey_session.h"

#include <random>

#include "frontends/monkey/monkey_host.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "frontends/shared/run_ending.h"
#include "frontends/shared/slot_block.h"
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

// The lines of a text, each without its end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string Play(replay::Script& script, std::vector<std::string>& lines, InputChooser* chooser,
                 size_t budget, const std::string& pictureDir, size_t& added) {
  RemoveSlotFiles();
  // The saved games the script brings.
  for (const replay::SlotFile& slot : script.Slots) {
    if (!WriteSlotFile(".", slot.Letter, slot.Bytes)) return "cannot write a slot file";
  }
  MonkeyHost host(script, lines, chooser, budget);
  const replay::ReplayResult result = replay::PlayReplay(host, pictureDir);
  added = host.Added();
  return !host.Broken().empty() ? host.Broken() : RunFault(result);
}

}  // namespace

SessionResult PlayRandomSession(uint32_t seed, size_t budget, const std::string& pictureDir,
                                const std::string* savedGame) {
  std::mt19937 lengths(seed);
  const size_t length =
      std::uniform_int_distribution<size_t>(ShortestSession, LongestSession)(lengths);
  SessionResult session;
  std::string start = "seed " + std::to_string(seed) + "\n";
  // The title, "Spiel laden (J/N) ?" and the slot: the game goes on from the saved one, or from a
  // new game when the loader refuses it.
  if (savedGame != nullptr) {
    start +=
        frontend::SlotBlock('A', *savedGame) + "key Space\nidle 1\nkey J\nidle 1\nkey A\nidle 1\n";
  }
  session.Script = LinesOf(start);
  replay::Script script = replay::ParseScript(start);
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
