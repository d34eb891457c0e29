// Switching the machine on: the emulated PC first, then what the screen layer keeps of it.
#include "screen/power_on.h"

#include "platform/power_on.h"
#include "screen/dialogs.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"
#include "screen/tokens.h"

void PowerOn() {
  pc::PowerOn();
  ResetKeyboardInput();
  ForgetMouseResults();
  ForgetDialog();
  MessageText.clear();
  ForgetPictures();
  ForgetTokens();
}
