// A replay script: the seed and the commands, read and checked in full before anything runs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/replay/state_variables.h"
#include "platform/keyboard_buffer.h"

namespace replay {

struct TypedKey {
  pc::Keystroke Key;
  std::string Written;  // as the trace names it
};

enum class CommandKind { Type, Click, Move, Idle, Set, Shot, Computer };

struct Command {
  CommandKind Kind;
  size_t Line = 0;                          // of the script
  std::vector<TypedKey> Keys{};             // Type: one keystroke per poll
  int X = 0, Y = 0;                         // Click, Move
  uint32_t Milliseconds = 0;                // Idle
  const StateVariable* Variable = nullptr;  // Set
  StateValue Value{};                       // Set
  std::string File{};                       // Shot
  int Hero = 0;                             // Computer: the hero it plays from now on
};

// A saved game the script brings along, for the replay to write into the game's folder before
// the game starts.
struct SlotFile {
  char Letter = 'A';
  std::string Bytes;  // code page 437, each line ended by CR LF as the game writes them
};

struct Script {
  uint32_t Seed = 1;
  std::vector<Command> Commands;
  std::vector<SlotFile> Slots;
};

// What a script may cost: it may come from anyone (a bug report's recording). Beyond these it is
// refused as faulty.
inline constexpr size_t MaxScriptBytes = 64 << 20;
inline constexpr size_t MaxLineBytes = 4096;
// One `idle`: an hour of the game's clock, as long as the game may run without a poll.
inline constexpr int64_t MaxIdleMilliseconds = 3600000;

// Every faulty line of a script, one "line N: ..." per line of what(), control characters shown
// as \xNN.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole script text, UTF-8; throws ScriptError.
Script ParseScript(std::string_view text);

// The commands of a script, asked for in their order.
class CommandSource {
 public:
  virtual ~CommandSource() = default;
  virtual uint32_t Seed() const = 0;
  // Command `index`, or null past the end of the script; good until the next call. Each call
  // asks for the same index as the one before or the next.
  virtual const Command* At(size_t index) = 0;
};

// The commands of a parsed script; commands added to its end meanwhile count.
class ScriptCommands : public CommandSource {
 public:
  explicit ScriptCommands(const Script& script) : script_(script) {}
  uint32_t Seed() const override { return script_.Seed; }
  const Command* At(size_t index) override;

 private:
  const Script& script_;
};

// A script checked in full, then read a command at a time as the run goes, so that a run takes
// no more memory for its script than the text, however long it is.
class ScriptReader : public CommandSource {
 public:
  // Throws ScriptError, as ParseScript does.
  explicit ScriptReader(std::string text);
  uint32_t Seed() const override { return seed_; }
  const std::vector<SlotFile>& Slots() const { return slots_; }
  const Command* At(size_t index) override;

 private:
  std::string text_;
  std::string_view unread_;
  size_t lineNumber_ = 0;
  uint32_t seed_ = 1;
  std::vector<SlotFile> slots_;
  size_t index_ = 0;  // of the command held, counted from 1; 0 before the first
  bool atEnd_ = false;
  Command command_{CommandKind::Idle};
};

}  // namespace replay
