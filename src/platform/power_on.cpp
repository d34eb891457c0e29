// Switching the emulated PC on.
#include "platform/power_on.h"

#include "platform/display.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"

namespace pc {

void PowerOn() {
  InitDisplay();
  ClearKeyboardBuffer();
  PowerOnMouse();
  PowerOnRandom();
}

}  // namespace pc
