// The counter the weaponsmith and the armour dealer share: the menu, a price list, a purchase
// and the sale of what the hero carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/menu_choice.h"
#include "screen/pointer_box.h"

// A text line of the shop's menu, code page 437, at dialog position (10, Y).
struct MenuText {
  int Y = 0;
  std::string Text;
};

struct ShopMenu {
  std::vector<MenuText> Lines;
  MenuChoice Choice;
  pc::Box Box;
  pc::Point Place;
};

// Shows the menu in the open dialog until Esc is chosen. Every other choice goes to serve on a
// cleared dialog; when serve returns true the shop waits for a key or a click before the menu
// comes back.
void RunShopMenu(const ShopMenu& menu, bool (*serve)(uint8_t choice));

// An item as a shop lists it.
struct Ware {
  uint8_t Item = 0;  // index in its catalogue
  std::string Name;
  uint16_t Price = 0;
};

// The wares of these catalogue entries, in the order given.
template <typename Table>
std::vector<Ware> WaresOf(const std::vector<int>& items, const Table& table) {
  std::vector<Ware> wares;
  wares.reserve(items.size());
  for (int item : items)
    wares.push_back({static_cast<uint8_t>(item), table[item].Name, table[item].Price});
  return wares;
}

struct WareList {
  int FirstRow = 0;      // dialog row of the first line, each next one 10 lower
  std::string_view Gap;  // between a name and its price
  // Whether the pointer is put at the foot of the list; otherwise it stays where it is.
  bool PointerAtFoot = false;
};

// The purchase of one ware of the list into the current hero's slot: the gold line, the list,
// and for a digit the first answer that applies: sellFirst (UTF-8) while the slot holds an item;
// the refusal that refuse gives, if any; "Zu teuer." for a price above the gold; otherwise the
// slot takes the item, the gold pays and the ware's name is shown. Whether there was an answer to
// wait over (none after Esc).
bool BuyFromList(uint8_t& slot, const std::vector<Ware>& wares, const WareList& list,
                 std::string_view sellFirst, std::optional<std::string> (*refuse)(const Ware&));

struct SaleTexts {
  std::string_view HasNone;  // after the hero's name: " hat keine"
  std::string_view Item;     // the line below it: "Waffe."
  std::string_view Sold;     // the answer to "Ja": "Waffe verkauft."
};

// The sale of the slot's item (its catalogue name and price) for a quarter of the price, asked
// with yes/no; "Ja" adds the money to the hero's gold and empties the slot. With the slot empty the
// hero is told he has none. Whether there was an answer to wait over (none after "Nein").
bool SellFromSlot(uint8_t& slot, const std::string& name, uint16_t price, const SaleTexts& texts);
