// The bar of buttons under the picture: what the prompt now waiting accepts, in the game's German.
#include "frontends/shared/key_bar.h"

#include "platform/cp437.h"

namespace frontend {

namespace {

// Turns the note of the waiting prompt into the entries of the bar: key text, label and, where
// there is one, the keystroke to send. Pauses, waits and text entry have fixed entries; other
// prompts list the keys of their note. The help entry closes each bar.
constexpr uint8_t Enter = 13, Backspace = 8, Esc = 27, Space = ' ';

// How a player reads a key on the bar. The game's extended keys are the arrows.
std::string KeyName(const pc::PromptKey& key) {
  if (key.Extended) return "Pfeil";
  if (key.Key == Esc) return "Esc";
  if (key.Key == Enter) return "Enter";
  // Enter is code 13 and must be tested before this range, or it would read "Strg+M". Code 19
  // gives '@' + 19, so "Strg+S".
  if (key.Key >= 1 && key.Key <= 26)
    return "Strg+" + std::string(1, static_cast<char>('@' + key.Key));
  return std::string(1, static_cast<char>(key.Key));
}

KeyBarEntry Button(std::string key, std::string label, pc::Keystroke sends) {
  return {std::move(key), std::move(label), sends};
}

}  // namespace

std::vector<KeyBarEntry> KeyBarEntries(const pc::PromptNote& note) {
  std::vector<KeyBarEntry> entries;
  switch (note.Kind) {
    case pc::PromptKind::None:
      entries.push_back({pc::Cp437("Leertaste"), pc::Cp437("halten: schneller"), std::nullopt});
      break;
    case pc::PromptKind::Wait:
    case pc::PromptKind::TimedWait:
      entries.push_back(Button(pc::Cp437("Taste"), pc::Cp437("weiter"), {Space, 0}));
      // Both waits share the button; only the timed one can also be hurried.
      if (note.Kind == pc::PromptKind::TimedWait) {
        entries.push_back({pc::Cp437("Leertaste"), pc::Cp437("halten: schneller"), std::nullopt});
      }
      break;
    case pc::PromptKind::Text:
      entries.push_back({"", pc::Cp437("Namen tippen"), std::nullopt});
      entries.push_back(Button("Enter", pc::Cp437("fertig"), {Enter, 0}));
      entries.push_back(Button(pc::Cp437("Rück"), pc::Cp437("löschen"), {Backspace, 0}));
      break;
    default:
      for (const pc::PromptKey& key : note.Keys) {
        // An extended key has 0 in the first field and its code in the second; a plain key is the
        // other way round.
        const pc::Keystroke stroke =
            key.Extended ? pc::Keystroke{0, key.Key} : pc::Keystroke{key.Key, 0};
        entries.push_back(Button(KeyName(key), std::string(key.Label), stroke));
      }
      break;
  }
  entries.push_back({"F1", "Hilfe", std::nullopt, true});
  return entries;
}

}  // namespace frontend
