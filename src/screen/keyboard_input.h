// The game's keyboard operations over the BIOS keyboard buffer.
#pragma once

#include <cstdint>

// The key the current prompt read last, 0 for none.
extern uint8_t LastKey;

// True while a keystroke is buffered or the second character of an extended key is pending.
bool KeyPressed();
// The next character, waiting for one; an extended key reads as 0 and then its scan code.
uint8_t ReadKey();
// Reads one key; an extended key is taken whole and reads as 0, so that its scan code is never
// mistaken for a letter.
uint8_t ReadPlainKey();
// Drops buffered keystrokes, two characters a pass; a pending scan code survives.
void FlushKeyboard();
// Upper case for the letters a..z only.
uint8_t UpCase(uint8_t c);
// Forgets the last key and a pending scan code (power-on).
void ResetKeyboardInput();
