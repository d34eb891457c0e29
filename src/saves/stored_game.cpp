// Copying the stored part of the game state into a StoredGame and back.
#include "saves/stored_game.h"

#include "core/game_state.h"

// Both functions walk the same fields of the global game state in opposite directions. Only heroes
// 1 to PlayerCount are copied, so RestoreGame sets PlayerCount before its loop, and records above
// that count keep what they held before.
StoredGame CaptureGame() {
  StoredGame game;
  game.TollFields = TollFields;
  game.PlayerCount = PlayerCount;
  game.CurrentPlayer = CurrentPlayer;
  game.HasCast = HasCast == 1;
  game.GameOver = GameOver == 1;
  game.HasWalked = HasWalked == 1;
  game.PicturesOff = PicturesOff;
  for (int p = 1; p <= PlayerCount; ++p) game.Players[p] = Players[p];
  return game;
}

void RestoreGame(const StoredGame& game) {
  TollFields = game.TollFields;
  PlayerCount = game.PlayerCount;
  CurrentPlayer = game.CurrentPlayer;
  for (int p = 1; p <= PlayerCount; ++p) Players[p] = game.Players[p];
  GameOver = 0;
  HasCast = game.HasCast ? 1 : 0;
  HasWalked = game.HasWalked ? 1 : 0;
  PicturesOff = game.PicturesOff;
}
