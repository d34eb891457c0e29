// The headless host: feeds a script to the game on a virtual clock and records what happens.
#include "frontends/replay/replay_host.h"

#include <exception>

#include "frontends/replay/output_file.h"
#include "frontends/replay/quoted.h"
#include "frontends/replay/screenshot.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"

namespace replay {

namespace {

constexpr uint64_t TakeLimit = 60000;   // ms for the game to take input handed to it
constexpr uint64_t PollLimit = 600000;  // ms the game may run without polling
constexpr unsigned TracedDelay = 100;   // shorter delays are the game's polling steps

bool InputWaiting() { return pc::KeystrokeWaiting() || pc::Mouse().ReleaseCount > 0; }

bool InputWaiting(pc::PollKind kind) {
  return kind == pc::PollKind::Keyboard ? pc::KeystrokeWaiting() : pc::Mouse().ReleaseCount > 0;
}

int ExitCodeOf(RunEnding ending) {
  switch (ending) {
    case RunEnding::Stalled:
      return 3;
    case RunEnding::Failed:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void ReplayHost::Poll(pc::PollKind kind) {
  if (ending_ != RunEnding::None) End(ending_);
  lastPoll_ = clock_;
  if (!InputWaiting()) CarryOutScript(kind);
  if (!InputWaiting(kind)) ++clock_;
  CheckStall();
}

void ReplayHost::Delay(unsigned milliseconds) {
  if (ending_ != RunEnding::None) End(ending_);
  if (milliseconds >= TracedDelay) Record("delay " + std::to_string(milliseconds));
  clock_ += milliseconds;
  CheckStall();
}

void ReplayHost::NoteText(int x, int y, int colour, std::string_view cp437) {
  Record("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) +
         " " + Quoted(cp437));
}

void ReplayHost::NotePicture(int number, bool found) {
  Record("picture " + std::to_string(number) + (found ? "" : " missing"));
}

void ReplayHost::Record(const std::string& event) {
  trace_ += std::to_string(clock_) + " " + event + "\n";
}

void ReplayHost::CarryOutScript(pc::PollKind kind) {
  for (;;) {
    if (idling_) {
      if (clock_ < idleEnd_) return;
      idling_ = false;
      ++next_;
    }
    if (nextKey_ == 0) CommandDue(kind, next_ == script_.Commands.size());
    if (next_ == script_.Commands.size()) {
      Record("end");
      End(RunEnding::ScriptUsedUp);
    }
    const Command& command = script_.Commands[next_];
    switch (command.Kind) {
      case CommandKind::Type:
        Type(command.Keys[nextKey_]);
        if (++nextKey_ == command.Keys.size()) {
          nextKey_ = 0;
          ++next_;
        }
        return;
      case CommandKind::Click:
        Click(command.X, command.Y);
        ++next_;
        return;
      case CommandKind::Move:
        pc::HostMouseMoved(command.X, command.Y);
        break;
      case CommandKind::Idle:
        idling_ = true;
        idleEnd_ = clock_ + command.Milliseconds;
        continue;
      case CommandKind::Set:
        command.Variable->Assign(command.Value);
        break;
      case CommandKind::Shot:
        Shoot(command.File);
        break;
    }
    ++next_;
  }
}

void ReplayHost::Type(const TypedKey& key) {
  pc::PushKeystroke(key.Key);
  handedAt_ = clock_;
  Record("key " + key.Written);
}

void ReplayHost::Click(int x, int y) {
  pc::HostMouseMoved(x, y);
  pc::HostLeftButton(true);
  pc::HostLeftButton(false);
  handedAt_ = clock_;
  Record("click " + std::to_string(x) + " " + std::to_string(y));
}

void ReplayHost::Shoot(const std::string& file) {
  try {
    WriteOutput(file, ScreenshotPng());
  } catch (const std::exception& error) {
    failure_ = error.what();
    End(RunEnding::Failed);
  }
}

void ReplayHost::CheckStall() {
  const bool notTaken = InputWaiting() && clock_ - handedAt_ > TakeLimit;
  if (notTaken || clock_ - lastPoll_ > PollLimit) {
    Record("stalled");
    End(RunEnding::Stalled);
  }
}

void ReplayHost::End(RunEnding ending) {
  ending_ = ending;
  throw pc::PowerOff{ExitCodeOf(ending)};
}

}  // namespace replay
