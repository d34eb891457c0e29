// The monkey's host: the replay's host, checking the game's rules after every input and, while its
// budget lasts, writing the script as the game goes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontends/monkey/input_choice.h"
#include "frontends/monkey/invariants.h"
#include "frontends/replay/replay_host.h"

namespace monkey {

class MonkeyHost : public replay::ReplayHost {
 public:
  // Plays `script`; with a chooser, adds up to `budget` commands to it, each also as a line of
  // `lines`. Slot files are those of the current folder, where the game keeps them.
  MonkeyHost(replay::Script& script, std::vector<std::string>& lines, InputChooser* chooser,
             size_t budget);

  void NoteText(int x, int y, int colour, std::string_view cp437) override;
  void NotePicture(int number, bool found) override;

  // The rule the game broke, which ended the run; empty while it keeps them all.
  const std::string& Broken() const { return broken_; }
  size_t Added() const { return added_; }

 protected:
  void CommandDue(pc::PollKind kind, bool scriptUsedUp) override;

 private:
  void Check(Moment moment);
  void AddCommand(pc::PollKind kind);

  replay::Script& script_;
  std::vector<std::string>& lines_;
  InputChooser* chooser_;
  size_t budget_;
  size_t added_ = 0;
  Watch watch_;
  bool saveAsked_ = false;  // the slot question of the save command is on the screen
  bool saveDone_ = false;   // the question after it is
  std::array<std::optional<std::string>, 5> slotsBefore_{};
  std::string broken_;
};

}  // namespace monkey
