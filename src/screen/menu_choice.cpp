// Choosing a menu line by key or by click row.
#include "screen/menu_choice.h"

#include <algorithm>
#include <array>

#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"
#include "screen/prompt_scope.h"

namespace {
// Typed keys and clicks are brought to one form, a key code, and pass the same test before they
// end the choice. A click row is looked up in the bands, and 0 stands for no choice, so the loop
// simply waits again.
uint8_t KeyOfRow(const MenuChoice& menu, int row) {
  for (const MenuBand& band : menu.Bands) {
    if (row >= band.Top && row <= band.Bottom) return band.Key;
  }
  return 0;
}

bool Accepted(const MenuChoice& menu, uint8_t key) {
  return key != 0 && menu.Keys.find(static_cast<char>(key)) != std::string_view::npos;
}

constexpr size_t MaxMenuKeys = 16;

std::string_view LabelOf(const MenuChoice& menu, uint8_t key) {
  for (const pc::PromptKey& label : menu.Labels) {
    if (label.Key == key) return label.Label;
  }
  return {};
}
}  // namespace

uint8_t ChooseMenuLine(const MenuChoice& menu) {
  std::array<pc::PromptKey, MaxMenuKeys> keys{};
  // Keys beyond the sixteenth are missing from the prompt note but still accepted, since Accepted
  // searches menu.Keys itself.
  const size_t count = std::min(menu.Keys.size(), MaxMenuKeys);
  for (size_t k = 0; k < count; ++k) {
    const auto key = static_cast<uint8_t>(menu.Keys[k]);
    keys[k] = {key, false, LabelOf(menu, key)};
  }
  const PromptScope scope({.Kind = pc::PromptKind::Menu, .Keys = std::span(keys).first(count)});
  for (;;) {
    LastKey = 0;
    if (WaitForInput(menu.Release) == WaitEnd::Click) {
      // With a click base of 100, a click at screen row 130 is looked up as band row 30.
      LastKey = KeyOfRow(menu, MouseY - menu.ClickBase);
    } else {
      LastKey = ReadPlainKey();
      if (menu.UpperCase) LastKey = UpCase(LastKey);
    }
    if (Accepted(menu, LastKey)) return LastKey;
  }
}
