// A message of the front end's own over a prompt of the game: seen on the message line, and the
// game's own drawing goes on as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/dialogs.h"
#include "screen/message_line.h"
#include "support/scripted_input.h"

namespace {

using scripted::ScriptedHost;

bool MessageLineHasInk(const pc::Page& page, uint8_t colour) {
  const auto row = page.begin() + MessageY * pc::ScreenWidth;
  return std::find(row + MessageX, row + pc::ScreenWidth, colour) != row + pc::ScreenWidth;
}

// A fight's dialog is open: it draws in black, clipped to itself, when the player takes his hero
// back from the computer.
TEST(MessageOverPrompt, ShowsOverAnOpenDialogAndLeavesTheDialogsDrawingAsItWas) {
  ScriptedHost host({});
  pc::SetSolidFill(pc::Black);
  pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  OpenWideDialog();
  pc::SetColor(pc::Black);
  const pc::Viewport before = pc::Display().View;

  ShowMessageOverPrompt(pc::Cp437("Jörg spielt jetzt wieder ein Mensch."));

  EXPECT_TRUE(MessageLineHasInk(pc::Display().Pages[0], pc::White));
  const pc::Viewport after = pc::Display().View;
  EXPECT_EQ(std::tie(after.Left, after.Top, after.Right, after.Bottom, after.Clip),
            std::tie(before.Left, before.Top, before.Right, before.Bottom, before.Clip));
  EXPECT_EQ(pc::Display().Colour, pc::Black);
  CloseWideDialog();
}

// While a picture is being put together on the hidden page, the message still goes where the
// player looks.
TEST(MessageOverPrompt, GoesToThePageShownAndDrawingStaysOnTheHiddenOne) {
  ScriptedHost host({});
  pc::SetActivePage(1);
  ShowMessageOverPrompt("Bo spielt jetzt der Computer.");
  EXPECT_TRUE(MessageLineHasInk(pc::Display().Pages[0], pc::White));
  EXPECT_FALSE(MessageLineHasInk(pc::Display().Pages[1], pc::White));
  EXPECT_EQ(pc::Display().ActivePage, 1);
  pc::SetActivePage(0);
}

}  // namespace
