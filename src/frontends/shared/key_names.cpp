// The names a script gives the keys that are not a character of their own.
#include "frontends/shared/key_names.h"

#include <array>
#include <string>

#include "platform/cp437.h"

namespace frontend {

namespace {

struct NamedKeystroke {
  std::string_view Name;
  pc::Keystroke Key;
};

constexpr pc::Keystroke Extended(uint8_t scanCode) { return {0, scanCode}; }

// Both lookups below walk this table, so an entry added here is read and written alike. A
// keystroke carries either a character or, with character 0, a scan code.
constexpr std::array<NamedKeystroke, 15> Keys{{
    {"Enter", {13, 0}},
    {"Esc", {27, 0}},
    {"Backspace", {8, 0}},
    {"Tab", {9, 0}},
    {"Space", {' ', 0}},
    {"Up", Extended(72)},
    {"Down", Extended(80)},
    {"Left", Extended(75)},
    {"Right", Extended(77)},
    {"Home", Extended(71)},
    {"End", Extended(79)},
    {"PgUp", Extended(73)},
    {"PgDn", Extended(81)},
    {"Ins", Extended(82)},
    {"Del", Extended(83)},
}};

// F1..F10 have the scan codes 59..68.
constexpr uint8_t F1ScanCode = 59;

}  // namespace

// The match is exact, case included; a name that fits none of the three forms gives nothing.
std::optional<pc::Keystroke> NamedKey(std::string_view name) {
  for (const NamedKeystroke& key : Keys) {
    if (key.Name == name) return key.Key;
  }
  for (int n = 1; n <= 10; ++n) {
    // F10 gives 59 + 10 - 1 = 68.
    if (name == "F" + std::to_string(n)) return Extended(static_cast<uint8_t>(F1ScanCode + n - 1));
  }
  // Five characters of "Ctrl+" and one capital: A gives 1, Z gives 26. Ctrl+M therefore gives 13,
  // the same keystroke as Enter.
  if (name.size() == 6 && name.starts_with("Ctrl+") && name[5] >= 'A' && name[5] <= 'Z') {
    return pc::Keystroke{static_cast<uint8_t>(name[5] - 'A' + 1), 0};
  }
  return std::nullopt;
}

std::string KeyWritten(pc::Keystroke key) {
  // The table goes first, so 13 is written as Enter and not as Ctrl+M.
  for (const NamedKeystroke& named : Keys) {
    if (named.Key.Character == key.Character && named.Key.ScanCode == key.ScanCode) {
      return std::string(named.Name);
    }
  }
  if (key.Character == 0) {
    // Scan code 15 gives n = -43, outside 1 to 10, and is written "ext 15".
    const int n = key.ScanCode - F1ScanCode + 1;
    if (n >= 1 && n <= 10) return "F" + std::to_string(n);
    return "ext " + std::to_string(key.ScanCode);
  }
  if (key.Character >= 1 && key.Character <= 26) {
    return "Ctrl+" + std::string(1, static_cast<char>('A' + key.Character - 1));
  }
  // A visible character, which a script reads back as the same byte; 255 is a blank.
  std::string utf8 = pc::Utf8(std::string(1, static_cast<char>(key.Character)));
  const bool visible = key.Character > ' ' && key.Character != 127 && key.Character != 255;
  // Only a character that converts back to its own byte is written as itself; otherwise the script
  // would read another key.
  if (visible && pc::Cp437(utf8) == std::string(1, static_cast<char>(key.Character))) return utf8;
  return "code " + std::to_string(key.Character);
}

}  // namespace frontend
