// The save and load commands: their questions on the message line and what follows the answer.
#include "saves/saved_games.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/hero_view.h"
#include "platform/cp437.h"
#include "saves/save_file_format.h"
#include "saves/slot_files.h"
#include "screen/characters.h"
#include "screen/delay.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/pictures.h"
#include "screen/prompt_scope.h"
#include "screen/tokens.h"

namespace {
constexpr unsigned RefusalPause = 2000;
// Slot files live in the current directory.
const std::filesystem::path SlotFolder = ".";

bool IsSlot(uint8_t key) { return key >= FirstSlot && key <= LastSlot; }

// The letters of the slots named, then Esc, for the prompt note.
struct SlotKeys {
  std::array<pc::PromptKey, 6> Keys{};
  size_t Count = 0;
  explicit SlotKeys(std::string_view slots) {
    for (const char slot : slots) Keys[Count++] = {static_cast<uint8_t>(slot)};
    static const std::string back = pc::Cp437("Zurück");
    Keys[Count++] = {Esc, false, back};
  }
  pc::PromptNote Note() const {
    return {.Kind = pc::PromptKind::Menu, .Keys = std::span(Keys).first(Count), .Clicks = false};
  }
};

void AskSlotToSave() {
  ShowMessage("Welches Spiel speichern ?  A B C D E [ESC]");
  FlushKeyboard();
  LastKey = 0;
  const SlotKeys keys("ABCDE");
  const PromptScope scope(keys.Note());
  do {
    // F7 to F10 carry the scan codes of "A" to "D": an extended key chooses no slot.
    LastKey = UpCase(ReadPlainKey());
  } while (!IsSlot(LastKey) && LastKey != Esc);
}

// A failed save is never passed over in silence: the players are about to decide whether to quit
// (a deviation, see docs/deviations.md).
void Save(char slot) {
  if (WriteSlotFile(SlotFolder, slot, FormatSaveFile(CaptureGame()))) return;
  ShowMessage("Spiel nicht gespeichert !");
  Delay(RefusalPause);
}

void AskQuit() {
  AskYesNo("Spiel beenden (J/N) ?");
  GameOver = LastKey == 'J' ? 1 : 0;
}

// Only the letters of slots that exist are taken, so a gap in the list cannot be chosen (a
// deviation, see docs/deviations.md).
void AskSlotToLoad(const std::string& slots) {
  std::string prompt = "Welches Spiel laden ? ";
  for (const char slot : slots) prompt += std::string(1, slot) + " ";
  ShowMessage(prompt + "[ESC]");
  FlushKeyboard();
  LastKey = 0;
  const SlotKeys keys(slots);
  const PromptScope scope(keys.Note());
  do {
    LastKey = UpCase(ReadPlainKey());
  } while (LastKey != Esc && slots.find(static_cast<char>(LastKey)) == std::string::npos);
}

std::optional<StoredGame> ReadGame(char slot) {
  const std::optional<std::string> bytes = ReadSlotFile(SlotFolder, slot);
  if (!bytes) return std::nullopt;
  return ParseSaveFile(*bytes);
}
}  // namespace

void SaveGame() {
  AskSlotToSave();
  if (LastKey != Esc) Save(static_cast<char>(LastKey));
  AskQuit();
}

void LoadGame() {
  AskSlotToLoad(FoundSlots(SlotFolder));
  if (LastKey == Esc) return;
  const std::optional<StoredGame> game = ReadGame(static_cast<char>(LastKey));
  if (!game) {
    ShowMessage("Spielstand fehlerhaft.");
    Delay(RefusalPause);
    // As after Esc: the start goes on with a new game, play goes on with the game as it was.
    LastKey = Esc;
    return;
  }
  RestoreGame(*game);
  ForgetTokenBackgrounds();
  // The loaded hero's map is drawn even when its number is the picture on the screen.
  ShownPicture = 0;
  ShowPicture(Players[CurrentPlayer].Picture);
}
