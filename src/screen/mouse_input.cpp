// The game's mouse operations over the emulated driver, and the game's arrow pointer.
#include "screen/mouse_input.h"

#include <cstdio>

#include "platform/host.h"
#include "platform/mouse_driver.h"
#include "screen/delay.h"

// Mouse calls pass through to the driver, and the outcome of a release query is kept in four
// globals that the prompts read afterwards. They change only in QueryReleases and
// ForgetMouseResults within this code, so a position stays as it was until the next query.
int16_t MouseReleases = 0;
int16_t MouseX = 0;
int16_t MouseY = 0;
int16_t MouseButtons = 0;

namespace {
// The game's arrow: white with a black outline, tip at the top left.
const pc::PointerShape Arrow{{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                              0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F},
                             {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                              0x7F80, 0x7FC0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180},
                             5,
                             0};
}  // namespace

// Clears only the game's own copies; the driver is not told.
void ForgetMouseResults() { MouseReleases = MouseX = MouseY = MouseButtons = 0; }

bool ResetMouse() { return pc::ResetMouseDriver(); }

void ShowPointer() { pc::ShowMousePointer(); }

void HidePointer() { pc::HideMousePointer(); }

void PlacePointer(int x, int y) { pc::PlaceMousePointer(x, y); }

void QueryReleases() {
  // The host is polled before the driver is asked, so that input it takes in can count in this
  // query.
  pc::CurrentHost().Poll(pc::PollKind::Mouse);
  // One report supplies all four values, so the count and the position belong to the same query.
  const pc::ReleaseReport report = pc::QueryMouseReleases();
  MouseButtons = static_cast<int16_t>(report.Buttons);
  MouseReleases = static_cast<int16_t>(report.Releases);
  MouseX = static_cast<int16_t>(report.X);
  MouseY = static_cast<int16_t>(report.Y);
}

void ConfinePointerX(int a, int b) { pc::ConfineMouseX(a, b); }

void ConfinePointerY(int a, int b) { pc::ConfineMouseY(a, b); }

void ConfinePointer(int left, int top, int right, int bottom) {
  ConfinePointerX(left, right);
  ConfinePointerY(top, bottom);
}

void SetPointerShape(int n) {
  // The game knows only its arrow, shape 3.
  if (n == 3) pc::SetMousePointerShape(Arrow);
  // The pause comes for every n, also when the shape was left unchanged.
  Delay(150);
}

void SetMouseRatio(int horizontal, int vertical) { pc::SetMouseRatio(horizontal, vertical); }

void CheckMouseDriver() {
  // A missing driver is only reported on standard output; the caller gets no result and carries
  // on.
  if (!ResetMouse()) std::puts("Mouse driver not found ...");
}
