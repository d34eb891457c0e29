// Choosing a menu line by key or by click row.
#include "screen/menu_choice.h"

#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"

namespace {
uint8_t KeyOfRow(const MenuChoice& menu, int row) {
  for (const MenuBand& band : menu.Bands) {
    if (row >= band.Top && row <= band.Bottom) return band.Key;
  }
  return 0;
}

bool Accepted(const MenuChoice& menu, uint8_t key) {
  return key != 0 && menu.Keys.find(static_cast<char>(key)) != std::string_view::npos;
}
}  // namespace

uint8_t ChooseMenuLine(const MenuChoice& menu) {
  for (;;) {
    LastKey = 0;
    if (WaitForInput(menu.Release) == WaitEnd::Click) {
      LastKey = KeyOfRow(menu, MouseY - menu.ClickBase);
    } else {
      LastKey = ReadPlainKey();
      if (menu.UpperCase) LastKey = UpCase(LastKey);
    }
    if (Accepted(menu, LastKey)) return LastKey;
  }
}
