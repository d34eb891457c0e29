// Every game variable a replay can set or dump, by the name the state dump gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace replay {

// A number, or a text in code page 437.
using StateValue = std::variant<int64_t, std::string>;

struct StateVariable {
  std::string Name;
  bool IsText = false;
  int64_t Min = 0, Max = 0;                       // the range of a number
  size_t MaxLength = 0;                           // the longest text, in characters
  std::function<std::string()> Show;              // the value as the dump writes it
  std::function<void(const StateValue&)> Assign;  // empty for a read-only variable
};

// The globals, the heroes 1..4, the toll fields 1..9 and the mouse driver, in dump order.
const std::vector<StateVariable>& StateVariables();
// Null for an unknown name.
const StateVariable* FindStateVariable(std::string_view name);
// One "NAME = VALUE" line for every variable, UTF-8.
std::string DumpState();

}  // namespace replay
