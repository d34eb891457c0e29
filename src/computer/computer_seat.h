// The computer at a front end with a clock of its own: its keys spaced so that a person can follow
// them, and F2 handing the hero on turn to it or back.
#pragma once

#include <cstdint>
#include <optional>

#include "computer/computer_player.h"
#include "platform/keyboard_buffer.h"
#include "platform/prompt_note.h"

namespace computer {

// The key that hands the hero on turn to the computer or back.
constexpr pc::Keystroke SeatKey{0, 60};  // F2

class ComputerSeat {
 public:
  explicit ComputerSeat(unsigned paceMilliseconds) : pace_(paceMilliseconds) {}
  void Take(int hero) { player_.Take(hero); }
  void NotePrompt(const pc::PromptNote& note) { player_.NotePrompt(note); }
  bool OnTurn() const { return player_.OnTurn(); }
  // Milliseconds from `now` until the computer's next key is due; 0 when it is due.
  uint64_t DueIn(uint64_t now) const { return due_ > now ? due_ - now : 0; }
  // The computer's key for the prompt that waits, once its pace allows.
  std::optional<pc::Keystroke> KeyDue(uint64_t now);
  // F2: the hero on turn goes to the computer at the command prompt, and comes back to the player
  // at any prompt of his turn, each with a message line that says so.
  void Toggle(uint64_t now);

 private:
  ComputerPlayer player_;
  unsigned pace_;
  uint64_t due_ = 0;
};

}  // namespace computer
