// Passing the turn to the next hero.
#include "turn/end_turn.h"

#include "core/game_state.h"
#include "core/hero_view.h"

void EndTurn() {
  DrawToken(CurrentPlayer, TokenAction::Erase);
  ++CurrentPlayer;
  if (CurrentPlayer > PlayerCount) CurrentPlayer = 1;
  HasCast = 0;
  HasWalked = 0;
}
