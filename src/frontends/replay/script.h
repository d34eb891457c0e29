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

enum class CommandKind { Type, Click, Move, Idle, Set, Shot };

struct Command {
  CommandKind Kind;
  std::vector<TypedKey> Keys{};             // Type: one keystroke per poll
  int X = 0, Y = 0;                         // Click, Move
  uint32_t Milliseconds = 0;                // Idle
  const StateVariable* Variable = nullptr;  // Set
  StateValue Value{};                       // Set
  std::string File{};                       // Shot
};

struct Script {
  uint32_t Seed = 1;
  std::vector<Command> Commands;
};

// Every faulty line of a script, one "line N: ..." per line of what().
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole script text, UTF-8; throws ScriptError.
Script ParseScript(std::string_view text);

}  // namespace replay
