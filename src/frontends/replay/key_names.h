// The names a script gives the keys that are not a character of their own.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard_buffer.h"

namespace replay {

// Enter, Esc, Backspace, Tab, Space, the cursor and editing keys, F1..F10, Ctrl+A..Ctrl+Z.
std::optional<pc::Keystroke> NamedKey(std::string_view name);

}  // namespace replay
