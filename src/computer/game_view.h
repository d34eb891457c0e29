// What the computer player looks at: the game's records and the prompt that waits, read only.
#pragma once

#include <array>
#include <cstdint>

#include "core/board_data.h"
#include "core/game_state.h"
#include "platform/prompt_note.h"

namespace computer {

using Heroes = std::array<PlayerRecord, MaxPlayers + 1>;
using TollTable = std::array<TollFieldRecord, TollFieldCount + 1>;

// The game as the computer sees it: references to the heroes and the toll table, and the turn.
struct GameView {
  const Heroes* Players = nullptr;
  const TollTable* Tolls = nullptr;
  int PlayerCount = 1;
  int Current = 1;
  bool HasCast = false;
  bool HasWalked = false;
  bool FirstRound = false;
  int DiceRoll = 0;
  // Where the hero stood before his last step: where a toll field sends him back.
  int PreviousX = 0;
  int PreviousY = 0;

  const PlayerRecord& Hero() const { return (*Players)[Current]; }
  const PlayerRecord& HeroNumber(int p) const { return (*Players)[p]; }
};

// The game's globals as they stand.
GameView ViewOfTheGame();

// The prompt that waits, kept from its note: its kind and the keys that answer it.
struct Prompt {
  static constexpr int MaxKeys = 16;
  pc::PromptKind Kind = pc::PromptKind::None;
  std::array<uint8_t, MaxKeys> Keys{};
  int KeyCount = 0;
  bool Clicks = true;

  bool Takes(uint8_t key) const;
};

// The note's kind and keys; labels are left behind, the computer needs none.
Prompt PromptOfNote(const pc::PromptNote& note);

}  // namespace computer
