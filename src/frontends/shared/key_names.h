// The names a script gives the keys that are not a character of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard_buffer.h"

namespace frontend {

// Enter, Esc, Backspace, Tab, Space, the cursor and editing keys, F1..F10, Ctrl+A..Ctrl+Z.
std::optional<pc::Keystroke> NamedKey(std::string_view name);

// How a script writes the keystroke: its name, the character itself (UTF-8), or code N / ext N.
std::string KeyWritten(pc::Keystroke key);

}  // namespace frontend
