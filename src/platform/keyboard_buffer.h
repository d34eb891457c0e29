// The BIOS keyboard buffer of the emulated PC: up to 15 keystrokes.
#pragma once

#include <cstdint>

namespace pc {

struct Keystroke {
  uint8_t Character;  // 0 for an extended key
  uint8_t ScanCode;   // the second character of an extended key
};

inline constexpr int KeyboardBufferSize = 15;

// Stores a keystroke; a full buffer drops it and returns false.
bool PushKeystroke(Keystroke key);
bool KeystrokeWaiting();
// Takes the oldest keystroke; only call when one is waiting.
Keystroke PopKeystroke();
void ClearKeyboardBuffer();

}  // namespace pc
