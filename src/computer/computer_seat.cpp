// The computer at a front end with a clock of its own: its keys spaced so that a person can follow
// them, and F2 handing the hero on turn to it or back.
#include "computer/computer_seat.h"

#include <string>

#include "core/game_state.h"
#include "screen/message_line.h"

namespace computer {

std::optional<pc::Keystroke> ComputerSeat::KeyDue(uint64_t now) {
  if (now < due_) return std::nullopt;
  const std::optional<pc::Keystroke> key = player_.NextKey();
  if (key) due_ = now + pace_;
  return key;
}

void ComputerSeat::Toggle(uint64_t now) {
  const pc::PromptKind waiting = player_.Waiting().Kind;
  if (waiting == pc::PromptKind::None || CurrentPlayer < 1 || CurrentPlayer > MaxPlayers) return;
  const std::string& name = CurrentHero().Name;
  // Taken back at any prompt of his turn; handed over at the command prompt only.
  if (player_.OnTurn()) {
    player_.Release(CurrentPlayer);
    ShowMessageOverPrompt(name + " spielt jetzt wieder ein Mensch.");
  } else if (waiting == pc::PromptKind::Command) {
    player_.Take(CurrentPlayer);
    due_ = now + pace_;
    ShowMessageOverPrompt(name + " spielt jetzt der Computer.");
  }
}

}  // namespace computer
