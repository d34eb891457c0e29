// Reading the game's globals and the prompt notes for the computer player.
#include "computer/game_view.h"

#include <algorithm>

namespace computer {

// Turns the globals and a prompt note into values to decide from. Heroes and tolls stay pointers
// and show later changes; the turn's numbers are copies that go stale.
GameView ViewOfTheGame() {
  return {.Players = &Players,
          .Tolls = &TollFields,
          .PlayerCount = PlayerCount,
          .Current = CurrentPlayer,
          .HasCast = HasCast != 0,
          .HasWalked = HasWalked != 0,
          .FirstRound = FirstRound != 0,
          .DiceRoll = DiceRoll,
          .PreviousX = PreviousX,
          .PreviousY = PreviousY};
}

bool Prompt::Takes(uint8_t key) const {
  // Only the first KeyCount entries count; the zeros behind them would match key 0.
  return std::find(Keys.begin(), Keys.begin() + KeyCount, key) != Keys.begin() + KeyCount;
}

Prompt PromptOfNote(const pc::PromptNote& note) {
  Prompt prompt{.Kind = note.Kind, .Clicks = note.Clicks};
  for (const pc::PromptKey& key : note.Keys) {
    if (prompt.KeyCount == Prompt::MaxKeys) break;
    prompt.Keys[prompt.KeyCount++] = key.Key;
  }
  return prompt;
}

}  // namespace computer
