// The window's key table: what each host key gives the game, checked against the replay's names,
// so that a recorded key replays as the same keystroke.
#include "frontends/sdl/pc_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/replay/key_names.h"

namespace {

SDL_Keysym Sym(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Keysym sym{};
  sym.sym = key;
  sym.mod = modifiers;
  return sym;
}

std::string Describe(const std::optional<pc::Keystroke>& stroke) {
  if (!stroke) return "typed as text";
  return std::to_string(stroke->Character) + "," + std::to_string(stroke->ScanCode);
}

std::string Named(const char* name) { return Describe(replay::NamedKey(name)); }

TEST(PcKeysTest, KeysThatTypeNoTextGiveTheKeystrokesTheReplayNames) {
  struct Case {
    SDL_Keycode Key;
    Uint16 Modifiers;
    const char* Name;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, "Enter"},
      {SDLK_KP_ENTER, KMOD_NONE, "Enter"},
      {SDLK_ESCAPE, KMOD_NONE, "Esc"},
      {SDLK_BACKSPACE, KMOD_NONE, "Backspace"},
      {SDLK_TAB, KMOD_NONE, "Tab"},
      {SDLK_UP, KMOD_NONE, "Up"},
      {SDLK_DOWN, KMOD_NONE, "Down"},
      {SDLK_LEFT, KMOD_NONE, "Left"},
      {SDLK_RIGHT, KMOD_NONE, "Right"},
      {SDLK_HOME, KMOD_NONE, "Home"},
      {SDLK_END, KMOD_NONE, "End"},
      {SDLK_PAGEUP, KMOD_NONE, "PgUp"},
      {SDLK_PAGEDOWN, KMOD_NONE, "PgDn"},
      {SDLK_INSERT, KMOD_NONE, "Ins"},
      {SDLK_DELETE, KMOD_NONE, "Del"},
      {SDLK_F1, KMOD_NONE, "F1"},
      {SDLK_F5, KMOD_NONE, "F5"},
      {SDLK_F10, KMOD_NONE, "F10"},
      {SDLK_s, KMOD_LCTRL, "Ctrl+S"},
      {SDLK_l, KMOD_RCTRL, "Ctrl+L"},
      {SDLK_a, KMOD_LCTRL, "Ctrl+A"},
      {SDLK_z, KMOD_LCTRL | KMOD_SHIFT, "Ctrl+Z"},
      // Num Lock off: the keypad is the cursor pad.
      {SDLK_KP_8, KMOD_NONE, "Up"},
      {SDLK_KP_2, KMOD_NONE, "Down"},
      {SDLK_KP_4, KMOD_NONE, "Left"},
      {SDLK_KP_6, KMOD_NONE, "Right"},
      {SDLK_KP_7, KMOD_NONE, "Home"},
      {SDLK_KP_1, KMOD_NONE, "End"},
      {SDLK_KP_9, KMOD_NONE, "PgUp"},
      {SDLK_KP_3, KMOD_NONE, "PgDn"},
      {SDLK_KP_0, KMOD_NONE, "Ins"},
      {SDLK_KP_PERIOD, KMOD_NONE, "Del"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Describe(window::KeystrokeFor(Sym(c.Key, c.Modifiers))), Named(c.Name));
  }
}

TEST(PcKeysTest, KeysThatTypeTextAndTheWindowsOwnKeysGiveNoKeystroke) {
  struct Case {
    SDL_Keycode Key;
    Uint16 Modifiers;
    const char* Why;
  };
  const Case cases[] = {
      {SDLK_g, KMOD_NONE, "a letter comes as text"},
      {SDLK_SPACE, KMOD_NONE, "the space bar comes as text"},
      {SDLK_KP_8, KMOD_NUM, "with Num Lock the keypad types digits"},
      {SDLK_q, KMOD_LCTRL | KMOD_RALT, "AltGr types the layout's third characters"},
      {SDLK_F11, KMOD_NONE, "full screen"},
      {SDLK_F12, KMOD_NONE, "square pixels"},
      {SDLK_PRINTSCREEN, KMOD_NONE, "screenshot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    EXPECT_FALSE(window::KeystrokeFor(Sym(c.Key, c.Modifiers)).has_value());
  }
}

TEST(PcKeysTest, ShiftTabIsTheExtendedBackTab) {
  EXPECT_EQ(Describe(window::KeystrokeFor(Sym(SDLK_TAB, KMOD_LSHIFT))), "0,15");
}

TEST(PcKeysTest, TheWindowKeepsItsOwnKeysFromTheGame) {
  EXPECT_TRUE(window::IsFullscreenKey(Sym(SDLK_F11)));
  EXPECT_TRUE(window::IsFullscreenKey(Sym(SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(window::IsFullscreenKey(Sym(SDLK_KP_ENTER, KMOD_RALT)));
  EXPECT_FALSE(window::IsFullscreenKey(Sym(SDLK_RETURN)));
  EXPECT_TRUE(window::IsAspectKey(Sym(SDLK_F12)));
  EXPECT_FALSE(window::IsAspectKey(Sym(SDLK_F11)));
  EXPECT_TRUE(window::IsScreenshotKey(Sym(SDLK_PRINTSCREEN)));
  EXPECT_FALSE(window::IsScreenshotKey(Sym(SDLK_F12)));
}

}  // namespace
