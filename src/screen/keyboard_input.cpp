// KeyPressed, ReadKey and FlushKeyboard with the pending second character of an extended key.
#include "screen/keyboard_input.h"

#include "platform/host.h"
#include "platform/keyboard_buffer.h"

uint8_t LastKey = 0;

namespace {
// The scan code of an extended key whose 0 has been read; it is not in the buffer any more.
bool ScanCodePending = false;
uint8_t PendingScanCode = 0;
}  // namespace

bool KeyPressed() {
  if (ScanCodePending) return true;
  pc::CurrentHost().Poll(pc::PollKind::Keyboard);
  return pc::KeystrokeWaiting();
}

uint8_t ReadKey() {
  if (ScanCodePending) {
    ScanCodePending = false;
    return PendingScanCode;
  }
  while (!pc::KeystrokeWaiting()) pc::CurrentHost().Poll(pc::PollKind::Keyboard);
  const pc::Keystroke key = pc::PopKeystroke();
  if (key.Character == 0) {
    ScanCodePending = true;
    PendingScanCode = key.ScanCode;
  }
  return key.Character;
}

uint8_t ReadPlainKey() {
  const uint8_t key = ReadKey();
  if (key == 0) ReadKey();
  return key;
}

void FlushKeyboard() {
  // Keys typed while the game was busy belong in the buffer before it is emptied.
  pc::CurrentHost().TakeArrivedInput();
  while (pc::KeystrokeWaiting()) {
    if (KeyPressed()) ReadKey();
    if (KeyPressed()) ReadKey();
  }
}

uint8_t UpCase(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }

void ResetKeyboardInput() {
  LastKey = 0;
  ScanCodePending = false;
  PendingScanCode = 0;
}
