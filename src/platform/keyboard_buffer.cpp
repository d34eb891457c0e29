// The BIOS keyboard buffer: a ring of 16 slots of which 15 hold keystrokes, like the PC's.
#include "platform/keyboard_buffer.h"

#include <array>

namespace pc {

namespace {

// One slot stays free so that equal read and write positions mean an empty buffer.
std::array<Keystroke, KeyboardBufferSize + 1> slots;
int readPos = 0;
int writePos = 0;

int NextSlot(int pos) { return (pos + 1) % static_cast<int>(slots.size()); }

}  // namespace

bool PushKeystroke(Keystroke key) {
  if (NextSlot(writePos) == readPos) return false;
  slots[writePos] = key;
  writePos = NextSlot(writePos);
  return true;
}

bool KeystrokeWaiting() { return readPos != writePos; }

Keystroke PopKeystroke() {
  if (!KeystrokeWaiting()) return Keystroke{0, 0};
  const Keystroke key = slots[readPos];
  readPos = NextSlot(readPos);
  return key;
}

void ClearKeyboardBuffer() { readPos = writePos; }

}  // namespace pc
