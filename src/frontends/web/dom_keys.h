// The PC keystrokes of the page's key events: the DOM's key and code with the modifiers held.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard_buffer.h"

namespace web {

// The modifiers of a key event, as bits.
inline constexpr int ShiftHeld = 1;
inline constexpr int CtrlHeld = 2;
inline constexpr int AltHeld = 4;
inline constexpr int MetaHeld = 8;

// A key event of the page: KeyboardEvent.key (the character typed or the key's name) and
// KeyboardEvent.code (the key's place on the keyboard).
struct DomKey {
  std::string_view Key;
  std::string_view Code;
  int Modifiers = 0;
};

// The keystroke a PC keyboard gives for the key, or nothing: then the key is the browser's
// (F11, F12, Alt and Meta shortcuts, Ctrl with a key that is no letter) or types nothing the PC
// knows. The page passes on to the game, and keeps from the browser, exactly the keys that give
// one.
std::optional<pc::Keystroke> KeystrokeFor(const DomKey& key);

}  // namespace web
