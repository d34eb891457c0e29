// A self-play game: the replay's host with the computer at every seat and the monkey's checks.
#include "frontends/selfplay/selfplay_game.h"

#include <array>

#include "board/inscriptions.h"
#include "core/game_state.h"
#include "frontends/monkey/invariants.h"
#include "frontends/replay/replay_host.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"

namespace selfplay {

namespace {

// Plays one scripted game and judges how it ended. GameScript builds the lines, PlayGame parses
// them and runs them on a SelfPlayHost, and the host checks the invariants whenever a computer key
// is due. The host leaves the game by throwing pc::PowerOff, once an invariant is broken or the
// command prompts exceed MostCycles. The outcome is then read from the host's counters and from
// the game's globals, so those globals must still be as this run left them.
constexpr const char* Names[] = {"", "Anna", "Bruno", "Carla", "Dietrich"};

class SelfPlayHost : public replay::ReplayHost {
 public:
  // The trace is not kept: a game runs to hundreds of thousands of inputs.
  explicit SelfPlayHost(replay::CommandSource& commands) : ReplayHost(commands, nullptr) {}

  const std::string& Broken() const { return broken_; }
  uint64_t Cycles() const { return cycles_; }
  uint64_t Inputs() const { return inputs_; }
  bool Stalled() const { return stalled_; }
  uint64_t TurnsOf(int hero) const { return turns_[hero]; }

 protected:
  // The order matters: the checks come before watch_.Before takes the new records, so they still
  // see what was stored at the previous input.
  void ComputerKeyDue() override {
    ++inputs_;
    const bool atPrompt = WaitingPrompt().Kind == pc::PromptKind::Command;
    watch_.AtCommandPrompt = atPrompt;
    Check(monkey::Moment::EveryInput);
    if (atPrompt) {
      Check(monkey::Moment::CommandPrompt);
      // Set after both checks and not reset here, so the checks at the first command prompt run
      // before it is set.
      watch_.BeforeKept = true;
      // A turn begins where the hero has neither walked nor cast yet.
      if (HasWalked == 0 && HasCast == 0) ++turns_[CurrentPlayer];
      // The count is raised before it is compared: with a limit of 50000 the prompt numbered 50001
      // stops the game, and Cycles then reports 50001.
      if (++cycles_ > MostCycles) {
        stalled_ = true;
        throw pc::PowerOff{0};
      }
    }
    watch_.Before = Players;
    if (!broken_.empty()) throw pc::PowerOff{0};
  }

 private:
  // Only the first broken rule is kept. Once broken_ holds a text, later checks are skipped and
  // cannot overwrite it.
  void Check(monkey::Moment moment) {
    if (broken_.empty()) broken_ = monkey::BrokenInvariant(moment, watch_);
  }

  monkey::Watch watch_;
  std::string broken_;
  uint64_t cycles_ = 0;
  uint64_t inputs_ = 0;
  bool stalled_ = false;
  // Indexed by hero number from 1; entry 0 stays unused.
  std::array<uint64_t, MaxPlayers + 1> turns_{};
};

std::string ScriptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

// Two heroes give seven opening lines, three for each name and one "computer" line each, 15 in
// all. Names ends at index 4, which bounds heroes.
std::vector<std::string> GameScript(uint32_t seed, int heroes) {
  std::vector<std::string> lines{
      "seed " + std::to_string(seed),  "key Space", "idle 1", "key n", "idle 1",
      "key " + std::to_string(heroes), "idle 1"};
  for (int p = 1; p <= heroes; ++p) {
    lines.push_back("text " + std::string(Names[p]));
    lines.push_back("key Enter");
    lines.push_back("idle 1");
  }
  // The last race announcement ends by itself; the computer takes every seat meanwhile.
  for (int p = 1; p <= heroes; ++p) lines.push_back("computer " + std::to_string(p));
  return lines;
}

GameResult PlayGame(const std::vector<std::string>& script, const std::string& pictureDir) {
  GameResult result;
  result.Script = script;
  replay::Script parsed;
  try {
    parsed = replay::ParseScript(ScriptText(script));
  } catch (const replay::ScriptError& error) {
    // A script that does not parse is reported as a violation with all counts at 0, since no game
    // was played.
    result.Violation = std::string("the script is faulty: ") + error.what();
    return result;
  }
  replay::ScriptCommands commands(parsed);
  SelfPlayHost host(commands);
  const replay::ReplayResult run = replay::PlayReplay(host, pictureDir);
  result.Cycles = host.Cycles();
  result.Inputs = host.Inputs();
  result.Heroes = PlayerCount;
  // Either the host's own limit or exit code 3 from the replay marks the game as stalled.
  result.Stalled = host.Stalled() || run.ExitCode == 3;
  // A broken rule goes before the failure text of the run, so the more exact message is the one
  // reported.
  if (!host.Broken().empty()) {
    result.Violation = host.Broken();
  } else if (run.ExitCode == 1) {
    result.Violation = "the game failed: " + run.Failure;
  }
  // GameOver alone is not enough: the hero on turn must also hold the whole formula.
  result.Won = result.Violation.empty() && !result.Stalled && GameOver == 1 &&
               CurrentHero().FormulaBits == WholeFormula;
  if (result.Won) {
    result.WinnerRace = CurrentHero().Race;
    result.Rounds = host.TurnsOf(CurrentPlayer);
  }
  return result;
}

}  // namespace selfplay
