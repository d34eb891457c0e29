// Typing a short line one key at a time.
#include "screen/text_entry.h"

#include "platform/display.h"
#include "screen/characters.h"
#include "screen/keyboard_input.h"
#include "screen/prompt_scope.h"

namespace {
constexpr int CellWidth = 8;

// The entry's text colour is set again after drawing, so a blot in BlankColour doesn't leave that
// colour active.
void DrawCell(const TextEntry& entry, int cell, uint8_t c, int colour) {
  pc::SetColor(colour);
  pc::OutTextXY(entry.X + CellWidth * cell, entry.Y, std::string(1, static_cast<char>(c)));
  pc::SetColor(entry.TextColour);
}
}  // namespace

std::string EnterText(const TextEntry& entry) {
  std::string text;
  const PromptScope scope({.Kind = pc::PromptKind::Text, .Clicks = false});
  for (;;) {
    LastKey = ReadPlainKey();
    // Asked before Backspace and Enter are looked at, so a key that Takes accepts is always text.
    if (entry.Takes(LastKey)) {
      text += static_cast<char>(LastKey);
      DrawCell(entry, static_cast<int>(text.size()) - 1, LastKey, entry.TextColour);
      // A full entry returns at once without Enter, so its last character can't be taken back.
      if (static_cast<int>(text.size()) == entry.MaxLength) return text;
    } else if (LastKey == Backspace) {
      if (text.empty() && !entry.BlankWhenEmpty) continue;
      if (!text.empty()) text.pop_back();
      // After the removal, size() is the index of the freed cell: "Abc" becomes "Ab" and cell 2 is
      // blotted out.
      DrawCell(entry, static_cast<int>(text.size()), FullBlock, entry.BlankColour);
    } else if (LastKey == Enter && !text.empty()) {
      return text;
    }
  }
}
