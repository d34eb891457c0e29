// The page's key table: what each DOM key event gives the game, checked against the replay's names
// of the keys, and which keys stay the browser's.
#include "frontends/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/shared/key_names.h"

namespace {

using web::AltHeld;
using web::CtrlHeld;
using web::MetaHeld;
using web::ShiftHeld;

std::string Describe(const std::optional<pc::Keystroke>& stroke) {
  if (!stroke) return "the browser's";
  return std::to_string(stroke->Character) + "," + std::to_string(stroke->ScanCode);
}

TEST(DomKeysTest, KeysWithoutTextGiveTheKeystrokesTheReplayNames) {
  struct Case {
    const char* Key;
    const char* Code;
    int Modifiers;
    const char* Name;
  };
  const Case cases[] = {
      {"Enter", "Enter", 0, "Enter"},
      {"Enter", "NumpadEnter", 0, "Enter"},
      {"Escape", "Escape", 0, "Esc"},
      {"Backspace", "Backspace", 0, "Backspace"},
      {"Tab", "Tab", 0, "Tab"},
      {" ", "Space", 0, "Space"},
      {"ArrowUp", "ArrowUp", 0, "Up"},
      {"ArrowDown", "ArrowDown", 0, "Down"},
      {"ArrowLeft", "ArrowLeft", 0, "Left"},
      {"ArrowRight", "ArrowRight", 0, "Right"},
      {"Home", "Home", 0, "Home"},
      {"End", "End", 0, "End"},
      {"PageUp", "PageUp", 0, "PgUp"},
      {"PageDown", "PageDown", 0, "PgDn"},
      {"Insert", "Insert", 0, "Ins"},
      {"Delete", "Delete", 0, "Del"},
      {"F1", "F1", 0, "F1"},
      {"F5", "F5", 0, "F5"},
      {"F7", "F7", 0, "F7"},
      {"F10", "F10", 0, "F10"},
      // Num Lock off: the keypad's keys carry the cursor keys' names.
      {"ArrowUp", "Numpad8", 0, "Up"},
      {"Home", "Numpad7", 0, "Home"},
      {"Delete", "NumpadDecimal", 0, "Del"},
      // The arrows and Enter with Shift or Ctrl held are still the arrows and Enter.
      {"ArrowLeft", "ArrowLeft", ShiftHeld, "Left"},
      {"Enter", "Enter", CtrlHeld, "Enter"},
      {"s", "KeyS", CtrlHeld, "Ctrl+S"},
      {"l", "KeyL", CtrlHeld, "Ctrl+L"},
      {"a", "KeyA", CtrlHeld, "Ctrl+A"},
      {"Z", "KeyZ", CtrlHeld | ShiftHeld, "Ctrl+Z"},
      // German layout: the key at the English Y types z, and Ctrl+Z is the letter typed.
      {"z", "KeyY", CtrlHeld, "Ctrl+Z"},
      // A layout without Latin letters: the letter at the key's place.
      {"\xD1\x8B", "KeyS", CtrlHeld, "Ctrl+S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + " " + c.Code + " " + std::to_string(c.Modifiers));
    EXPECT_EQ(Describe(web::KeystrokeFor({c.Key, c.Code, c.Modifiers})),
              Describe(frontend::NamedKey(c.Name)));
  }
}

TEST(DomKeysTest, TypedCharactersArriveInCodePage437) {
  struct Case {
    const char* Key;
    const char* Code;
    int Modifiers;
    int Character;
  };
  const Case cases[] = {
      {"g", "KeyG", 0, 'g'},
      {"G", "KeyG", ShiftHeld, 'G'},
      {"7", "Digit7", 0, '7'},
      {"7", "Numpad7", 0, '7'},
      {"ä", "Quote", 0, 132},
      {"ö", "Semicolon", 0, 148},
      {"ü", "BracketLeft", 0, 129},
      {"Ä", "Quote", ShiftHeld, 142},
      {"Ö", "Semicolon", ShiftHeld, 153},
      {"Ü", "BracketLeft", ShiftHeld, 154},
      {"ß", "Minus", 0, 225},
      {"?", "Minus", ShiftHeld, '?'},
      // AltGr, which some systems report as Ctrl and Alt held together.
      {"@", "KeyQ", CtrlHeld | AltHeld, '@'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    const std::optional<pc::Keystroke> stroke = web::KeystrokeFor({c.Key, c.Code, c.Modifiers});
    ASSERT_TRUE(stroke.has_value());
    EXPECT_EQ(stroke->Character, c.Character);
    EXPECT_EQ(stroke->ScanCode, 0);
  }
}

TEST(DomKeysTest, ShiftTabIsTheExtendedBackTab) {
  const std::optional<pc::Keystroke> stroke = web::KeystrokeFor({"Tab", "Tab", ShiftHeld});
  EXPECT_EQ(Describe(stroke), "0,15");
}

// These reach the browser untouched: its own shortcuts, and keys that type nothing the PC knows.
TEST(DomKeysTest, TheBrowsersKeysAndUntypableOnesGiveNothing) {
  struct Case {
    const char* Key;
    const char* Code;
    int Modifiers;
  };
  const Case cases[] = {
      {"F11", "F11", 0},
      {"F12", "F12", 0},
      {"ArrowLeft", "ArrowLeft", AltHeld},
      {"d", "KeyD", AltHeld},
      {"F4", "F4", AltHeld},
      {"c", "KeyC", MetaHeld},
      {"s", "KeyS", MetaHeld | CtrlHeld},
      {"+", "Equal", CtrlHeld},
      {"1", "Digit1", CtrlHeld},
      {"Shift", "ShiftLeft", ShiftHeld},
      {"Control", "ControlLeft", CtrlHeld},
      {"CapsLock", "CapsLock", 0},
      {"Dead", "Equal", 0},
      {"Unidentified", "", 0},
      {"\xE2\x82\xAC", "KeyE", CtrlHeld | AltHeld},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + " " + c.Code + " " + std::to_string(c.Modifiers));
    EXPECT_EQ(Describe(web::KeystrokeFor({c.Key, c.Code, c.Modifiers})), "the browser's");
  }
}

}  // namespace
