// The opening of a visit and the gold line of the places' dialogs.
#include "places/place_dialog.h"

#include <string>

#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/dialogs.h"
#include "screen/message_line.h"

void AnnounceVisit(std::string_view what) {
  MessageText = CurrentHero().Name + pc::Cp437(what);
  ShowMessage(MessageText);
  OpenSmallDialog();
}

void DrawGoldLine(const PlayerRecord& hero, int y) {
  pc::OutTextXY(10, y, "Gold: " + std::to_string(hero.Gold) + " T");
}
