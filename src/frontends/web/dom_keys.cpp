// The PC keystrokes of the page's key events: the DOM's key and code with the modifiers held.
#include "frontends/web/dom_keys.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "frontends/shared/typed_text.h"

namespace web {

namespace {

constexpr pc::Keystroke Plain(uint8_t character) { return {character, 0}; }
constexpr pc::Keystroke Extended(uint8_t scanCode) { return {0, scanCode}; }

struct NamedKey {
  std::string_view Name;
  pc::Keystroke Stroke;
};

// The DOM's names of the keys that type no character. The keypad's keys carry these names too
// while Num Lock is off, and its digits while it is on.
constexpr NamedKey NamedKeys[] = {
    {"Enter", Plain(13)},         {"Backspace", Plain(8)},
    {"Escape", Plain(27)},        {"Tab", Plain(9)},
    {"ArrowUp", Extended(72)},    {"ArrowLeft", Extended(75)},
    {"ArrowRight", Extended(77)}, {"ArrowDown", Extended(80)},
    {"Home", Extended(71)},       {"End", Extended(79)},
    {"PageUp", Extended(73)},     {"PageDown", Extended(81)},
    {"Insert", Extended(82)},     {"Delete", Extended(83)},
    {"F1", Extended(59)},         {"F2", Extended(60)},
    {"F3", Extended(61)},         {"F4", Extended(62)},
    {"F5", Extended(63)},         {"F6", Extended(64)},
    {"F7", Extended(65)},         {"F8", Extended(66)},
    {"F9", Extended(67)},         {"F10", Extended(68)},
};

// The letter of a key for Ctrl: the one it types, or on a layout without Latin letters the one
// at its place (code "KeyA" to "KeyZ").
std::optional<char> LetterOf(const DomKey& key) {
  if (key.Key.size() == 1) {
    const char c = key.Key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (key.Code.size() == 4 && key.Code.starts_with("Key") && key.Code[3] >= 'A' &&
      key.Code[3] <= 'Z') {
    return static_cast<char>(key.Code[3] - 'A' + 'a');
  }
  return std::nullopt;
}

// The key's text when it is one character, as code page 437. A name such as "Shift" is several
// characters (UTF-8 bytes other than continuation bytes), no text.
std::optional<uint8_t> TypedCharacter(std::string_view key) {
  const auto characters =
      std::count_if(key.begin(), key.end(), [](char c) { return (c & 0xC0) != 0x80; });
  const std::string typed = frontend::TypedCharacters(key);
  if (characters != 1 || typed.size() != 1) return std::nullopt;
  return static_cast<uint8_t>(typed[0]);
}

}  // namespace

std::optional<pc::Keystroke> KeystrokeFor(const DomKey& key) {
  const bool ctrl = key.Modifiers & CtrlHeld;
  const bool alt = key.Modifiers & AltHeld;
  if (key.Modifiers & MetaHeld) return std::nullopt;
  // Ctrl with Alt is AltGr on some systems, which types the layout's third characters.
  if (ctrl && !alt) {
    if (const auto letter = LetterOf(key)) return Plain(static_cast<uint8_t>(*letter - 'a' + 1));
  } else if (alt && !ctrl) {
    return std::nullopt;
  }
  if (key.Key == "Tab" && (key.Modifiers & ShiftHeld)) return Extended(15);
  for (const NamedKey& named : NamedKeys) {
    if (named.Name == key.Key) return named.Stroke;
  }
  if (ctrl && !alt) return std::nullopt;
  if (const auto character = TypedCharacter(key.Key)) return Plain(*character);
  return std::nullopt;
}

}  // namespace web
