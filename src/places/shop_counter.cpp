// The shops' counter: menu, price list, purchase and sale.
#include "places/shop_counter.h"

#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/item_catalogue.h"
#include "places/place_dialog.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"
#include "screen/price_list.h"

namespace {
// Holds the menu loop, the price list, the purchase and the sale that a shop combines through its
// serve callback. RunShopMenu clears the dialog around each choice, so a callback starts on an
// empty one. BuyFromList and SellFromSlot change the current hero's gold and the slot passed by
// reference, where 0 means empty. They return true when an answer is on show, which makes the loop
// wait before the menu wipes it.
constexpr int TextX = 10;
constexpr int AnswerRow = 135;
constexpr int ListPointerLeft = 210;
constexpr int ListPointerRight = 350;
constexpr int ListPointerX = 340;

void ShowAnswer(const std::string& cp437) { pc::OutTextXY(TextX, AnswerRow, cp437); }
}  // namespace

void RunShopMenu(const ShopMenu& menu, bool (*serve)(uint8_t choice)) {
  for (;;) {
    // Removes what the last choice left behind; the menu is drawn anew each round.
    ClearDialogInside();
    for (const MenuText& line : menu.Lines) pc::OutTextXY(TextX, line.Y, line.Text);
    ShowPointerIn(menu.Box, menu.Place);
    const uint8_t choice = ChooseMenuLine(menu.Choice);
    HidePointer();
    ClearDialogInside();
    if (choice == Esc) break;
    if (serve(choice)) WaitForKeyOrClick(ReleaseRule::Any);
  }
}

namespace {
// Lists the wares and "[ESC] Zurück" below them and waits for a digit of the list or Esc, by key
// or click. The ware chosen, none for Esc.
std::optional<Ware> ChooseWare(const std::vector<Ware>& wares, const WareList& list) {
  const PriceList prices{list.FirstRow, static_cast<int>(wares.size())};
  for (int k = 0; k < prices.Count; ++k) {
    const Ware& ware = wares[k];
    pc::OutTextXY(TextX, LineRow(prices, k), PriceLine(k, ware.Name, list.Gap, ware.Price));
  }
  const int back = BackRow(prices);
  pc::OutTextXY(TextX, back, pc::Cp437("[ESC] Zurück"));
  std::optional<pc::Point> place;
  // Text rows count from the top of the dialog but the pointer is placed on the screen, hence
  // DialogTop. Without PointerAtFoot, place stays empty and the pointer is not moved.
  if (list.PointerAtFoot) place = pc::Point{ListPointerX, DialogTop + back - 5};
  ShowPointerIn(
      {ListPointerLeft, DialogTop + list.FirstRow, ListPointerRight, DialogTop + back + 5}, place);
  const uint8_t key = ChoosePriceLine(prices);
  HidePointer();
  if (key == Esc) return std::nullopt;
  // The first ware has the digit '0', so the digit is the index itself. One digit per ware limits
  // a list to ten entries.
  return wares[key - '0'];
}
}  // namespace

bool BuyFromList(uint8_t& slot, const std::vector<Ware>& wares, const WareList& list,
                 std::string_view sellFirst, std::optional<std::string> (*refuse)(const Ware&)) {
  PlayerRecord& hero = CurrentHero();
  DrawGoldLine(hero);
  const std::optional<Ware> ware = ChooseWare(wares, list);
  if (!ware) return false;
  // Tested only after a ware is picked, so a hero whose slot is full can still look through the
  // prices.
  if (slot != 0) {
    ShowAnswer(pc::Cp437(sellFirst));
    return true;
  }
  // Asked before the price is compared, so a hero who may not carry the ware hears that reason
  // even when he is also too poor.
  const std::optional<std::string> refusal = refuse(*ware);
  if (refusal) {
    ShowAnswer(*refusal);
  } else if (ware->Price > hero.Gold) {
    ShowAnswer("Zu teuer.");
  } else {
    // The slot takes the catalogue index, not the position in the list. Index 0 must not be
    // offered, as the slot would still count as empty.
    slot = ware->Item;
    PayGold(hero, ware->Price);
    ShowAnswer(ware->Name);
  }
  return true;
}

bool SellFromSlot(uint8_t& slot, const std::string& name, uint16_t price, const SaleTexts& texts) {
  if (slot == 0) {
    pc::OutTextXY(TextX, 25, CurrentHero().Name + pc::Cp437(texts.HasNone));
    pc::OutTextXY(TextX, 35, pc::Cp437(texts.Item));
    return true;
  }
  // A quarter of the catalogue price: an item listed at 100 T brings 25 T. The same value is shown
  // and paid.
  const uint16_t paid = SalePrice(price);
  pc::OutTextXY(TextX, 25, name + "  " + std::to_string(paid) + " T");
  YesNoChoice(45);
  // Gold and slot are untouched, and false brings the menu back without a wait.
  if (LastKey != 'J') return false;
  AddGold(CurrentHero(), paid);
  slot = 0;
  ShowAnswer(pc::Cp437(texts.Sold));
  return true;
}
