// A menu whose lines are chosen by their key or by a click on their row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/prompt_note.h"
#include "screen/interaction.h"

// Rows Top..Bottom (counted from the menu's click base) stand for Key. Where bands overlap, the
// first one listed wins.
struct MenuBand {
  int Top = 0;
  int Bottom = 0;
  uint8_t Key = 0;
};

struct MenuChoice {
  std::span<const MenuBand> Bands{};
  // The keys that end the choice; Esc (27) among them where the menu can be left.
  std::string_view Keys{};
  // Whether a typed letter counts in upper case.
  bool UpperCase = false;
  // Which releases of the left button end a wait.
  ReleaseRule Release = ReleaseRule::Any;
  // Screen row of band row 0; mouse rows are screen rows, dialog rows start at the dialog's top.
  int ClickBase = 100;
  // Names of the keys for the prompt note; a key without one is noted without a name.
  std::span<const pc::PromptKey> Labels{};
};

// Waits until a key of the menu is typed or a click lands in a band whose key the menu takes,
// and returns that key, also left in LastKey. An extended key is taken whole and chooses nothing.
// The pointer is left as it is: the caller shows it before and hides it after.
uint8_t ChooseMenuLine(const MenuChoice& menu);
