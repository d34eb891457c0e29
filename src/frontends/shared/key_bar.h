// The bar of buttons under the picture: what the prompt now waiting accepts, in the game's German.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard_buffer.h"
#include "platform/prompt_note.h"

namespace frontend {

// One button of the bar, or a hint where nothing is to be sent.
struct KeyBarEntry {
  std::string Key;    // the key as a player reads it ("K", "Strg+S", "Esc"), code page 437
  std::string Label;  // what it does ("Kampf"), code page 437; may be empty
  std::optional<pc::Keystroke> Sends;  // the keystroke its button sends; none for a hint
  bool OpensHelp = false;              // the help button
};

// The entries for a prompt, from its note: its keys with their labels, a button that goes on for
// the waits, the keys of a typed line, a hint while no prompt waits, and the help at the end.
std::vector<KeyBarEntry> KeyBarEntries(const pc::PromptNote& note);

}  // namespace frontend
