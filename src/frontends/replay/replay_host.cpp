// The headless host: feeds a script to the game on a virtual clock and records what happens.
#include "frontends/replay/replay_host.h"

#include <charconv>
#include <exception>

#include "core/game_state.h"
#include "frontends/shared/input_handover.h"
#include "frontends/shared/key_names.h"
#include "frontends/shared/output_file.h"
#include "frontends/shared/quoted.h"
#include "frontends/shared/screenshot.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "saves/game_limits.h"
#include "saves/stored_game.h"

namespace replay {

namespace {

constexpr uint64_t TakeLimit = 60000;  // ms for the game to take input handed to it
// ms the game may run without polling: a duel takes no input, and heroes who wound each other
// only with a 6 of the die fight for up to half an hour.
constexpr uint64_t PollLimit = 3600000;
constexpr unsigned TracedDelay = 100;  // shorter delays are the game's polling steps
// A written trace goes out in pieces of about this size.
constexpr size_t TraceBlock = 1 << 16;

void AppendNumber(std::string& to, int64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  to.append(digits, end);
}

using frontend::InputWaiting;

}  // namespace

ReplayHost::ReplayHost(const Script& script)
    : parsed_(std::make_unique<ScriptCommands>(script)),
      commands_(parsed_.get()),
      keepTrace_(true) {}

ReplayHost::ReplayHost(CommandSource& commands, std::ostream* out)
    : commands_(&commands), traceOut_(out) {}

void ReplayHost::Poll(pc::PollKind kind) {
  if (ending_ != RunEnding::None) End(ending_);
  lastPoll_ = clock_;
  if (!InputWaiting()) {
    if (ComputerOnTurn()) {
      HandComputerKey();
    } else {
      CarryOutScript(kind);
    }
  }
  frontend::CountPoll(kind, clock_);
  CheckStall();
}

void ReplayHost::Delay(unsigned milliseconds) {
  if (ending_ != RunEnding::None) End(ending_);
  if (milliseconds >= TracedDelay) {
    StartLine();
    trace_ += "delay ";
    AppendNumber(trace_, milliseconds);
    EndLine();
  }
  clock_ += milliseconds;
  CheckStall();
}

void ReplayHost::NoteText(int x, int y, int colour, std::string_view cp437) {
  StartLine();
  trace_ += "text ";
  AppendNumber(trace_, x);
  trace_ += ' ';
  AppendNumber(trace_, y);
  trace_ += ' ';
  AppendNumber(trace_, colour);
  trace_ += ' ';
  frontend::AppendQuoted(trace_, cp437);
  EndLine();
}

void ReplayHost::NotePicture(int number, bool found) {
  StartLine();
  trace_ += "picture ";
  AppendNumber(trace_, number);
  if (!found) trace_ += " missing";
  EndLine();
}

void ReplayHost::NotePrompt(const pc::PromptNote& note) { computer_.NotePrompt(note); }

bool ReplayHost::ComputerAwaited() const {
  const pc::PromptKind waiting = computer_.Waiting().Kind;
  const bool passes = waiting == pc::PromptKind::None || waiting == pc::PromptKind::TimedWait;
  return computer_.PlaysAny() && passes && GameOver == 0;
}

void ReplayHost::HandComputerKey() {
  if (computer_.Waiting().Kind != pc::PromptKind::None) ComputerKeyDue();
  const auto key = computer_.NextKey();
  if (key) Type({*key, frontend::KeyWritten(*key)});
}

void ReplayHost::Record(std::string_view event) {
  StartLine();
  trace_ += event;
  EndLine();
}

void ReplayHost::FlushTrace() {
  if (keepTrace_) return;
  if (traceOut_ != nullptr)
    traceOut_->write(trace_.data(), static_cast<std::streamsize>(trace_.size()));
  trace_.clear();
}

void ReplayHost::StartLine() {
  AppendNumber(trace_, static_cast<int64_t>(clock_));
  trace_ += ' ';
}

void ReplayHost::EndLine() {
  trace_ += '\n';
  if (!keepTrace_ && trace_.size() >= TraceBlock) FlushTrace();
}

void ReplayHost::CarryOutScript(pc::PollKind kind) {
  for (;;) {
    if (idling_) {
      if (clock_ < idleEnd_) return;
      idling_ = false;
      ++next_;
    }
    if (nextKey_ == 0) CommandDue(kind, commands_->At(next_) == nullptr);
    const Command* due = commands_->At(next_);
    if (due == nullptr && ComputerAwaited()) return;
    // A script that ends here lets the game go on no further.
    const bool goesOn = due != nullptr && due->Kind != CommandKind::Set &&
                        due->Kind != CommandKind::Move && due->Kind != CommandKind::Shot;
    if (goesOn && setLine_ != 0) CheckSetGame();
    if (due == nullptr) {
      Record("end");
      End(RunEnding::ScriptUsedUp);
    }
    const Command& command = *due;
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
        setLine_ = command.Line;
        break;
      case CommandKind::Shot:
        Shoot(command.File);
        break;
      case CommandKind::Computer:
        computer_.Take(command.Hero);
        ++next_;
        // From now on the computer may be the one to answer.
        if (ComputerOnTurn()) return;
        continue;
    }
    ++next_;
  }
}

void ReplayHost::Type(const TypedKey& key) {
  pc::PushKeystroke(key.Key);
  handedAt_ = clock_;
  StartLine();
  trace_ += "key ";
  trace_ += key.Written;
  EndLine();
}

void ReplayHost::Click(int x, int y) {
  frontend::HandClickOver(x, y);
  handedAt_ = clock_;
  StartLine();
  trace_ += "click ";
  AppendNumber(trace_, x);
  trace_ += ' ';
  AppendNumber(trace_, y);
  EndLine();
}

void ReplayHost::Shoot(const std::string& file) {
  try {
    // A script's screenshot stays inside the game's folder.
    frontend::WriteOutputInside(file, frontend::ScreenshotPng());
  } catch (const std::exception& error) {
    failure_ = error.what();
    End(RunEnding::Failed);
  }
}

// One value at a time may pass through a game that the program cannot run (PlayerCount before the
// heroes' records); the game as the game goes on with it must be one it can run.
void ReplayHost::CheckSetGame() {
  const std::string broken = BrokenLimit(CaptureGame(), Strictness::Run);
  const size_t line = setLine_;
  setLine_ = 0;
  if (broken.empty()) return;
  failure_ = "line " + std::to_string(line) + ": set: the game cannot go on unless " + broken;
  Record("refused");
  End(RunEnding::Refused);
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
  throw pc::PowerOff{frontend::ExitCodeOf(ending)};
}

}  // namespace replay
