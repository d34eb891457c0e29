// The headless host: feeds a script to the game on a virtual clock and records what happens.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "computer/computer_player.h"
#include "computer/game_view.h"
#include "frontends/replay/script.h"
#include "frontends/shared/run_ending.h"
#include "platform/host.h"

namespace replay {

using frontend::RunEnding;

class ReplayHost : public pc::Host {
 public:
  // Keeps the whole trace, for Trace().
  explicit ReplayHost(const Script& script);
  // Writes the trace to `out` as the run goes, or keeps nothing of it when out is null.
  ReplayHost(CommandSource& commands, std::ostream* out);

  bool StartGraphics() override { return true; }
  void Poll(pc::PollKind kind) override;
  void Delay(unsigned milliseconds) override;
  uint32_t RandomSeed() override { return commands_->Seed(); }
  void NoteText(int x, int y, int colour, std::string_view cp437) override;
  void NotePicture(int number, bool found) override;
  void NotePrompt(const pc::PromptNote& note) override;

  // Adds a trace line stamped with the virtual time.
  void Record(std::string_view event);
  // The whole trace when it is kept.
  const std::string& Trace() const { return trace_; }
  // Writes out the lines of a written trace that are still held.
  void FlushTrace();
  uint64_t Now() const { return clock_; }
  // Set once the host has ended the run by throwing pc::PowerOff.
  RunEnding Ending() const { return ending_; }
  const std::string& Failure() const { return failure_; }
  // The heroes the computer plays; the script's `computer P` adds to them.
  computer::ComputerPlayer& Computer() { return computer_; }
  // Whether the computer plays the hero on turn in a game under way: the script waits meanwhile.
  bool ComputerOnTurn() const { return computer_.OnTurn(); }

 protected:
  // Called whenever a command of the script is due: the game polls while no input waits, so the
  // input before has been taken. A host may look at the game here, and may add commands to the
  // end of the script it was given; when the script is still used up afterwards, the run ends.
  virtual void CommandDue(pc::PollKind kind, bool scriptUsedUp) { (void)kind, (void)scriptUsedUp; }
  // Called whenever the computer is about to answer a prompt of a hero it plays, as CommandDue.
  virtual void ComputerKeyDue() {}
  // The prompt that waits, as its last note told.
  const computer::Prompt& WaitingPrompt() const { return computer_.Waiting(); }

 private:
  // Carries out commands until one hands input over, an idle holds, or the script ends the run.
  void CarryOutScript(pc::PollKind kind);
  void Type(const TypedKey& key);
  void HandComputerKey();
  // Whether a script at its end waits on: the game goes by itself towards a computer hero's
  // turn (a pause, or between prompts), rather than waiting for a player.
  bool ComputerAwaited() const;
  void Click(int x, int y);
  void Shoot(const std::string& file);
  // Before the game goes on after the `set` commands just carried out.
  void CheckSetGame();
  void CheckStall();
  [[noreturn]] void End(RunEnding ending);
  // A trace line is built in place: the time, the event, the end of the line.
  void StartLine();
  void EndLine();

  std::unique_ptr<ScriptCommands> parsed_;  // the commands of a script given whole
  CommandSource* commands_;
  size_t next_ = 0;     // the command carried out next
  size_t nextKey_ = 0;  // within a Type command
  size_t setLine_ = 0;  // of the last `set` not checked yet
  bool idling_ = false;
  uint64_t idleEnd_ = 0;
  uint64_t clock_ = 0;
  uint64_t handedAt_ = 0;
  uint64_t lastPoll_ = 0;
  RunEnding ending_ = RunEnding::None;
  std::string failure_;
  bool keepTrace_ = false;
  std::ostream* traceOut_ = nullptr;
  // The whole trace when it is kept, else the lines not written yet.
  std::string trace_;
  computer::ComputerPlayer computer_;
};

}  // namespace replay
