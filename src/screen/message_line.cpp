// The message line: one line of white text at (10, 340) over a black strip.
#include "screen/message_line.h"

#include "platform/display.h"
#include "platform/ega_colours.h"
#include "screen/characters.h"

// Text is erased by drawing full blocks over it in black, after which the colour is white again;
// ShowMessage relies on that for its own text.
std::string MessageText;

void ShowMessage(const std::string& s) {
  ClearMessageLine();
  pc::OutTextXY(MessageX, MessageY, s);
  pc::SetColor(pc::White);
}

void ClearMessageLine() {
  pc::SetColor(pc::Black);
  pc::OutTextXY(MessageX, MessageY, std::string(MessageLineLength, static_cast<char>(FullBlock)));
  pc::SetColor(pc::White);
}

void ShowMessageOverPrompt(const std::string& s) {
  const pc::DisplayState& display = pc::Display();
  // These are copies because the calls below change the display state, and the old values are
  // needed to put it back.
  const pc::Viewport view = display.View;
  const uint8_t colour = display.Colour;
  const int activePage = display.ActivePage;
  pc::SetActivePage(display.VisualPage);
  pc::SetViewPort(0, 0, pc::GetMaxX(), pc::GetMaxY(), true);
  ShowMessage(s);
  pc::SetViewPort(view.Left, view.Top, view.Right, view.Bottom, view.Clip);
  pc::SetColor(colour);
  pc::SetActivePage(activePage);
}
