// Drawing and erasing a hero's token, keeping the screen patch under it.
#include "screen/tokens.h"

#include "core/game_state.h"
#include "platform/display.h"

namespace {
// The overview map sold by the bank shows no tokens.
constexpr uint8_t OverviewMapPicture = 12;
}  // namespace

void DrawToken(int p, TokenAction action) {
  if (ShownPicture == OverviewMapPicture) return;
  const PlayerRecord& hero = Players[p];
  const int left = hero.X - 7;
  const int top = hero.Y - 3;
  if (action == TokenAction::Save) {
    pc::GetImage(left, top, hero.X - 2, hero.Y + 3, TokenBackgrounds[p]);
    pc::PutImage(left, top, TokenImages[p], pc::PutMode::Replace);
  } else {
    pc::PutImage(left, top, TokenBackgrounds[p], pc::PutMode::Replace);
  }
}
