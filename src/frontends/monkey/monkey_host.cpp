// The monkey's host: what the screen tells about the game's moment, and the checks at each input.
#include "frontends/monkey/monkey_host.h"

#include "saves/slot_files.h"
#include "screen/message_line.h"

namespace monkey {

namespace {

std::array<std::optional<std::string>, 5> ReadSlots() {
  std::array<std::optional<std::string>, 5> slots;
  for (char slot = FirstSlot; slot <= LastSlot; ++slot)
    slots[slot - FirstSlot] = ReadSlotFile(".", slot);
  return slots;
}

}  // namespace

MonkeyHost::MonkeyHost(replay::Script& script, std::vector<std::string>& lines,
                       InputChooser* chooser, size_t budget)
    : ReplayHost(script), script_(script), lines_(lines), chooser_(chooser), budget_(budget) {}

void MonkeyHost::NoteText(int x, int y, int colour, std::string_view cp437) {
  ReplayHost::NoteText(x, y, colour, cp437);
  if (chooser_ != nullptr) chooser_->Saw(x, y, cp437);
  const bool onMessageLine = x == MessageX && y == MessageY;
  watch_.AtCommandPrompt = onMessageLine && CurrentPlayer >= 1 && CurrentPlayer <= MaxPlayers &&
                           cp437 == CurrentHero().Name + " ist an der Reihe.";
  if (!onMessageLine) return;
  if (cp437.starts_with("Welches Spiel speichern ?")) {
    saveAsked_ = true;
    slotsBefore_ = ReadSlots();
  } else if (cp437 == "Spiel beenden (J/N) ?" && saveAsked_) {
    saveAsked_ = false;
    saveDone_ = true;
  } else if (cp437.starts_with("Welches Spiel laden ?")) {
    // A load replaces the heroes whole.
    watch_.BeforeKept = false;
  }
}

void MonkeyHost::NotePicture(int number, bool found) {
  ReplayHost::NotePicture(number, found);
  watch_.AtCommandPrompt = false;
}

void MonkeyHost::Check(Moment moment) {
  if (broken_.empty()) broken_ = BrokenInvariant(moment, watch_);
}

void MonkeyHost::CommandDue(pc::PollKind kind, bool scriptUsedUp) {
  Check(Moment::EveryInput);
  if (watch_.AtCommandPrompt) Check(Moment::CommandPrompt);
  if (saveDone_) {
    saveDone_ = false;
    const auto slots = ReadSlots();
    watch_.SavedFiles.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] && slots[i] != slotsBefore_[i]) watch_.SavedFiles.push_back(*slots[i]);
    }
    Check(Moment::AfterSave);
  }
  // The heroes of a new game are kept from its first command prompt on.
  if (watch_.AtCommandPrompt) watch_.BeforeKept = true;
  watch_.Before = Players;
  // Ends the run as the replay's own endings do; the caller asks Broken().
  if (!broken_.empty()) throw pc::PowerOff{0};
  if (scriptUsedUp && chooser_ != nullptr && added_ < budget_) AddCommand(kind);
}

void MonkeyHost::AddCommand(pc::PollKind kind) {
  const std::string line = chooser_->Next(kind);
  script_.Commands.push_back(replay::ParseScript(line).Commands.front());
  lines_.push_back(line);
  ++added_;
}

}  // namespace monkey
