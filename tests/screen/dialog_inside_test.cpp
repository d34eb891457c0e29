// Clearing the inside of an open dialog leaves it as it was when it opened.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "screen/dialogs.h"
#include "support/scripted_input.h"

namespace {

using scripted::ScriptedHost;

void ExpectInsideClearedLikeNew(void (*open)(), void (*close)()) {
  ScriptedHost host({});
  pc::SetSolidFill(4);
  pc::Bar(0, 0, 639, 349);
  open();
  const pc::Page fresh = pc::Display().Pages[0];
  pc::OutTextXY(10, 5, "Gold: 500 T");
  pc::OutTextXY(10, 135, "Zu teuer.");
  ClearDialogInside();
  EXPECT_TRUE(pc::Display().Pages[0] == fresh);
  close();
}

TEST(DialogInside, SmallDialogIsGreyAgainWithItsFrame) {
  ExpectInsideClearedLikeNew(OpenSmallDialog, CloseSmallDialog);
}

TEST(DialogInside, WideDialogIsGreyAgainWithItsFrame) {
  ExpectInsideClearedLikeNew(OpenWideDialog, CloseWideDialog);
}

}  // namespace
