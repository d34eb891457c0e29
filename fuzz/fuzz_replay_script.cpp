// Fuzz target: bytes as a replay script. The parser takes it or names its faulty lines, and every
// value it takes lies within its variable's range.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "frontends/replay/script.h"
#include "fuzz_failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  replay::Script script;
  try {
    script = replay::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const replay::ScriptError& error) {
    if (std::string_view(error.what()).substr(0, 5) != "line ")
      FuzzFailure("an error without its line");
    return 0;
  }
  for (const replay::Command& command : script.Commands) {
    if (command.Kind == replay::CommandKind::Type && command.Keys.empty())
      FuzzFailure("no keys to type");
    if (command.Kind != replay::CommandKind::Set) continue;
    const replay::StateVariable& variable = *command.Variable;
    if (!variable.Assign) FuzzFailure("a read-only variable is set");
    if (variable.IsText) {
      if (std::get<std::string>(command.Value).size() > variable.MaxLength)
        FuzzFailure("text too long");
    } else {
      const int64_t value = std::get<int64_t>(command.Value);
      if (value < variable.Min || value > variable.Max) FuzzFailure("a number out of its range");
    }
  }
  return 0;
}
