// The PC keystrokes of the keys that type no text, from the host's key events.
#include "frontends/sdl/pc_keys.h"

#include <cstdint>

namespace window {

namespace {

// Translates SDL key events into the character or scan code a PC keyboard would give, and picks
// out the keys the window handles itself. A keystroke carries either a character with scan code 0
// or character 0 with a scan code. KeystrokeFor tries control codes first, then Shift+Tab, then
// the keypad when Num Lock is off, and last the general table. Nothing is returned for a key that
// none of these covers.
constexpr pc::Keystroke Plain(uint8_t character) { return {character, 0}; }
constexpr pc::Keystroke Extended(uint8_t scanCode) { return {0, scanCode}; }

struct KeyEntry {
  SDL_Keycode Key;
  pc::Keystroke Stroke;
};

// Tab stands here as plain character 9, so its shifted form has to be caught before this table is
// searched. Enter on the keypad is here and not with the keypad's cursor keys, since it works the
// same whatever Num Lock says.
constexpr KeyEntry Keys[] = {
    {SDLK_RETURN, Plain(13)},      {SDLK_KP_ENTER, Plain(13)},  {SDLK_BACKSPACE, Plain(8)},
    {SDLK_ESCAPE, Plain(27)},      {SDLK_TAB, Plain(9)},        {SDLK_UP, Extended(72)},
    {SDLK_LEFT, Extended(75)},     {SDLK_RIGHT, Extended(77)},  {SDLK_DOWN, Extended(80)},
    {SDLK_HOME, Extended(71)},     {SDLK_END, Extended(79)},    {SDLK_PAGEUP, Extended(73)},
    {SDLK_PAGEDOWN, Extended(81)}, {SDLK_INSERT, Extended(82)}, {SDLK_DELETE, Extended(83)},
    {SDLK_F1, Extended(59)},       {SDLK_F2, Extended(60)},     {SDLK_F3, Extended(61)},
    {SDLK_F4, Extended(62)},       {SDLK_F5, Extended(63)},     {SDLK_F6, Extended(64)},
    {SDLK_F7, Extended(65)},       {SDLK_F8, Extended(66)},     {SDLK_F9, Extended(67)},
    {SDLK_F10, Extended(68)},
};

// The keypad's cursor keys, given while Num Lock is off; with it on, its digits come as text.
constexpr KeyEntry KeypadKeys[] = {
    {SDLK_KP_7, Extended(71)},      {SDLK_KP_8, Extended(72)}, {SDLK_KP_9, Extended(73)},
    {SDLK_KP_4, Extended(75)},      {SDLK_KP_6, Extended(77)}, {SDLK_KP_1, Extended(79)},
    {SDLK_KP_2, Extended(80)},      {SDLK_KP_3, Extended(81)}, {SDLK_KP_0, Extended(82)},
    {SDLK_KP_PERIOD, Extended(83)},
};

// Taking the table as an array reference lets the compiler supply its length, so entries can be
// added without keeping a count.
template <size_t N>
std::optional<pc::Keystroke> Find(const KeyEntry (&table)[N], SDL_Keycode key) {
  for (const KeyEntry& entry : table) {
    if (entry.Key == key) return entry.Stroke;
  }
  return std::nullopt;
}

}  // namespace

bool IsFullscreenKey(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  // KMOD_ALT covers both Alt keys, so either one with either Enter switches.
  return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

bool IsAspectKey(const SDL_Keysym& key) { return key.sym == SDLK_F12; }

bool IsScreenshotKey(const SDL_Keysym& key) { return key.sym == SDLK_PRINTSCREEN; }

bool IsHelpKey(const SDL_Keysym& key) { return key.sym == SDLK_F1; }

bool IsHurryKey(SDL_Keycode key) { return key == SDLK_SPACE || key == SDLK_TAB; }

bool TypesControlCodes(SDL_Keymod modifiers) {
  // Ctrl together with Alt is AltGr on some systems, which types the layout's third characters.
  return (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT);
}

std::optional<pc::Keystroke> KeystrokeFor(const SDL_Keysym& key) {
  const auto modifiers = static_cast<SDL_Keymod>(key.mod);
  // SDL's letter codes run in sequence from a to z, so Ctrl+A gives 1 and Ctrl+S gives 19. With
  // Alt held as well, the letter falls through to the tables, which hold no letters.
  if (TypesControlCodes(modifiers) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return Plain(static_cast<uint8_t>(key.sym - SDLK_a + 1));
  }
  if (key.sym == SDLK_TAB && (modifiers & KMOD_SHIFT)) return Extended(15);
  // With Num Lock on, a keypad digit must find nothing here, or it would arrive both as a cursor
  // key and as typed text.
  if (!(modifiers & KMOD_NUM)) {
    if (auto stroke = Find(KeypadKeys, key.sym)) return stroke;
  }
  return Find(Keys, key.sym);
}

}  // namespace window
