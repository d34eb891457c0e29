// The window's key table: what each host key gives the game, checked against the replay's names,
// so that a recorded key replays as the same keystroke.
#include "frontends/sdl/pc_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/shared/key_names.h"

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

// Each key gives what the replay's script calls by the name, or nothing (nullptr) when it types
// text instead or belongs to the window.
TEST(PcKeysTest, EachKeyGivesTheKeystrokeTheReplayNamesOrNone) {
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
      // Text: letters, the space bar, the keypad's digits with Num Lock, and AltGr's characters.
      {SDLK_g, KMOD_NONE, nullptr},
      {SDLK_SPACE, KMOD_NONE, nullptr},
      {SDLK_KP_8, KMOD_NUM, nullptr},
      {SDLK_q, KMOD_LCTRL | KMOD_RALT, nullptr},
      // The window's own: full screen, square pixels, screenshot.
      {SDLK_F11, KMOD_NONE, nullptr},
      {SDLK_F12, KMOD_NONE, nullptr},
      {SDLK_PRINTSCREEN, KMOD_NONE, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SDL_GetKeyName(c.Key)) + " with modifiers " +
                 std::to_string(c.Modifiers));
    const auto expected = c.Name ? frontend::NamedKey(c.Name) : std::nullopt;
    if (c.Name) {
      ASSERT_TRUE(expected.has_value());
    }
    EXPECT_EQ(Describe(window::KeystrokeFor(Sym(c.Key, c.Modifiers))), Describe(expected));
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
