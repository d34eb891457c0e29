// The headless host: feeds a script to the game on a virtual clock and records what happens.
#pragma once

#include <cstdint>
#include <string>

#include "frontends/replay/script.h"
#include "platform/host.h"

namespace replay {

enum class RunEnding { None, ScriptUsedUp, Stalled, Failed };

class ReplayHost : public pc::Host {
 public:
  explicit ReplayHost(const Script& script) : script_(script) {}

  bool StartGraphics() override { return true; }
  void Poll(pc::PollKind kind) override;
  void Delay(unsigned milliseconds) override;
  uint32_t RandomSeed() override { return script_.Seed; }
  void NoteText(int x, int y, int colour, std::string_view cp437) override;
  void NotePicture(int number, bool found) override;

  // Adds a trace line stamped with the virtual time.
  void Record(const std::string& event);
  const std::string& Trace() const { return trace_; }
  uint64_t Now() const { return clock_; }
  // Set once the host has ended the run by throwing pc::PowerOff.
  RunEnding Ending() const { return ending_; }
  const std::string& Failure() const { return failure_; }

 protected:
  // Called whenever a command of the script is due: the game polls while no input waits, so the
  // input before has been taken. A host may look at the game here, and may add commands to the
  // end of the script it was given; when the script is still used up afterwards, the run ends.
  virtual void CommandDue(pc::PollKind kind, bool scriptUsedUp) { (void)kind, (void)scriptUsedUp; }

 private:
  // Carries out commands until one hands input over, an idle holds, or the script ends the run.
  void CarryOutScript(pc::PollKind kind);
  void Type(const TypedKey& key);
  void Click(int x, int y);
  void Shoot(const std::string& file);
  void CheckStall();
  [[noreturn]] void End(RunEnding ending);

  const Script& script_;
  size_t next_ = 0;     // the command carried out next
  size_t nextKey_ = 0;  // within a Type command
  bool idling_ = false;
  uint64_t idleEnd_ = 0;
  uint64_t clock_ = 0;
  uint64_t handedAt_ = 0;
  uint64_t lastPoll_ = 0;
  RunEnding ending_ = RunEnding::None;
  std::string failure_;
  std::string trace_;
};

}  // namespace replay
