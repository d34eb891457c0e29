// The PC keystrokes of the keys that type no text: Enter, Esc, Ctrl+letter, the extended keys.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keyboard_buffer.h"

namespace window {

// F11 and Alt+Enter switch between window and full screen; the game never sees them.
bool IsFullscreenKey(const SDL_Keysym& key);

// F12 switches the 4:3 aspect correction off and on. The PC's plain BIOS key read never passed F11
// and F12 on, so the game misses neither.
bool IsAspectKey(const SDL_Keysym& key);

// Print Screen saves a picture of the screen; the game never sees it.
bool IsScreenshotKey(const SDL_Keysym& key);

// F1 shows the help over the picture; the game never sees it.
bool IsHelpKey(const SDL_Keysym& key);

// Space and Tab, held, make the game's pauses run faster.
bool IsHurryKey(SDL_Keycode key);

// The keystroke a PC keyboard gives for the key, unless it arrives as typed text instead.
std::optional<pc::Keystroke> KeystrokeFor(const SDL_Keysym& key);

// With Ctrl held a letter key is a control code, so the text it may also bring is not typed.
bool TypesControlCodes(SDL_Keymod modifiers);

}  // namespace window
