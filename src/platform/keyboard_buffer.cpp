// The BIOS keyboard buffer: a ring of 16 slots of which 15 hold keystrokes, like the PC's.
#include "platform/keyboard_buffer.h"

#include <array>

namespace pc {

namespace {

// One slot stays free so that equal read and write positions mean an empty buffer.
std::array<Keystroke, KeyboardBufferSize + 1> Slots;
int ReadPos = 0;
int WritePos = 0;

int NextSlot(int pos) { return (pos + 1) % static_cast<int>(Slots.size()); }

}  // namespace

bool PushKeystroke(Keystroke key) {
  if (NextSlot(WritePos) == ReadPos) return false;
  Slots[WritePos] = key;
  WritePos = NextSlot(WritePos);
  return true;
}

bool KeystrokeWaiting() { return ReadPos != WritePos; }

Keystroke PopKeystroke() {
  if (!KeystrokeWaiting()) return Keystroke{0, 0};
  const Keystroke key = Slots[ReadPos];
  ReadPos = NextSlot(ReadPos);
  return key;
}

void ClearKeyboardBuffer() { ReadPos = WritePos; }

}  // namespace pc
