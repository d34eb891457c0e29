// What a saved game holds, taken from the game state and put back into it.
#pragma once

#include <array>
#include <cstdint>

#include "core/board_data.h"
#include "core/game_state.h"

struct StoredGame {
  std::array<TollFieldRecord, TollFieldCount + 1> TollFields{};
  uint8_t PlayerCount = 0;
  uint8_t CurrentPlayer = 0;
  bool HasCast = false;
  bool GameOver = false;
  bool HasWalked = false;
  uint8_t PicturesOff = 0;
  // Heroes 1..PlayerCount. In a game read from a file, PortraitPicture holds the PicturesOff of
  // the game that wrote it.
  std::array<PlayerRecord, MaxPlayers + 1> Players{};
};

StoredGame CaptureGame();
// Replaces the toll table, the heroes in play and the turn flags; GameOver is cleared.
void RestoreGame(const StoredGame& game);
