// The computer player: the next key for the prompt that waits, chosen from the game as a player
// sees it. It writes nothing of the game; every effect goes through the key it hands over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "computer/game_view.h"
#include "computer/hero_goals.h"
#include "platform/keyboard_buffer.h"

namespace computer {

// What the computer remembers between the prompts of one hero's turn, as a player would: what it
// asked a place for, what it is typing, how long a fight has gone on.
struct Notes {
  uint8_t LastMenuKey = 0;  // the choice last made in a place's menu
  int MenuPasses = 0;       // menus seen in this visit, against loops
  std::string Typing;       // the amount being typed at the bank
  size_t Typed = 0;
  uint8_t SpellWanted = 0;  // the spell menu's letter it opened the menu for
  int FightRounds = 0;      // rounds of the fight so far
  int StruckRounds = 0;     // of which it struck with its weapon
  int SpellDamage = 0;      // life points its spells took
};

// What the computer keeps through a hero's turns: the errand he is on, and the notes of the
// prompts of this turn.
struct Memory {
  Errand OnErrand = Errand::Train;
  Notes Turn;
};

// The key for the prompt; none when the prompt needs nothing of the computer (no prompt waits).
std::optional<pc::Keystroke> ChooseKey(const GameView& game, const Prompt& prompt, Memory& memory);

// The computer's seats, as a host keeps them: which heroes it plays, its memory of each, and the
// prompt that waits.
class ComputerPlayer {
 public:
  void Take(int hero) { playing_[hero] = true; }
  void Release(int hero) { playing_[hero] = false; }
  bool Plays(int hero) const { return hero >= 1 && hero <= MaxPlayers && playing_[hero]; }
  bool PlaysAny() const;

  // The host passes each prompt note on; the first command prompt starts the game, before which
  // (the title, the new game) the computer answers nothing.
  void NotePrompt(const pc::PromptNote& note);
  const Prompt& Waiting() const { return waiting_; }
  // A game under way and not over, its current hero the computer's.
  bool OnTurn() const;
  // The key for the prompt that waits, from the game's globals; none when it is not the
  // computer's to answer.
  std::optional<pc::Keystroke> NextKey();
  // The same for a game and a prompt given.
  std::optional<pc::Keystroke> NextKey(const GameView& game, const Prompt& prompt);

 private:
  std::array<bool, MaxPlayers + 1> playing_{};
  std::array<Memory, MaxPlayers + 1> memory_{};
  Prompt waiting_;
  bool inPlay_ = false;
};

}  // namespace computer
