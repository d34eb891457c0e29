// The message line: one line of white text at (10, 340) over a black strip.
#include "screen/message_line.h"

#include "platform/display.h"
#include "screen/characters.h"

std::string MessageText;

void ShowMessage(const std::string& s) {
  ClearMessageLine();
  pc::OutTextXY(MessageX, MessageY, s);
  pc::SetColor(15);
}

void ClearMessageLine() {
  pc::SetColor(0);
  pc::OutTextXY(MessageX, MessageY, std::string(MessageLineLength, static_cast<char>(FullBlock)));
  pc::SetColor(15);
}
