// The current hero's picture and the heroes' tokens, at the heroes' positions.
#include "core/hero_view.h"

#include "core/game_state.h"
#include "screen/pictures.h"

static_assert(TokenCount == MaxPlayers);

void ShowPicture(uint8_t n) {
  if (PutPictureOnScreen(n)) CurrentHero().Picture = n;
}

void DrawToken(int p, TokenAction action) { DrawTokenAt(p, Players[p].X, Players[p].Y, action); }

void TakeOverTokenBackgroundOf(int other) {
  if (Players[other].Picture == CurrentHero().Picture)
    TakeOverTokenBackground(CurrentPlayer, other);
}
