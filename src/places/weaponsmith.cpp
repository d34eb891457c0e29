// The weaponsmith on map 3: the weapons of the hero's race for sale, and the carried one bought
// back.
#include "places/weaponsmith.h"

#include "core/game_state.h"
#include "core/item_catalogue.h"
#include "places/place_dialog.h"
#include "places/shop_counter.h"
#include "platform/display.h"
#include "screen/characters.h"
#include "screen/dialogs.h"

namespace {
constexpr MenuBand MenuBands[] = {{25, 33, 'K'}, {34, 43, 'V'}, {44, 53, Esc}};
// The menu's lines as the bar of keys names them.
constexpr pc::PromptKey MenuLabels[] = {
    {'K', false, "kaufen"}, {'V', false, "verkaufen"}, {Esc, false, "Ende"}};
constexpr WareList PriceListLayout = {.FirstRow = 15, .Gap = "  "};

// The mirror of the shield's rule: no two-handed weapon beside a shield.
std::optional<std::string> ShieldInTheWay(const Ware& weapon) {
  const PlayerRecord& hero = CurrentHero();
  if (Weapons[weapon.Item].Hands != 2 || hero.Shield == 0) return std::nullopt;
  return "Nicht mit " + Shields[hero.Shield].Name;
}

bool BuyWeapon() {
  PlayerRecord& hero = CurrentHero();
  return BuyFromList(hero.Weapon, WaresOf(WeaponsFor(hero.Race), Weapons), PriceListLayout,
                     "Alte Waffe verkaufen !", ShieldInTheWay);
}

bool SellWeapon() {
  PlayerRecord& hero = CurrentHero();
  pc::OutTextXY(10, 5, "Waffe verkaufen:");
  const WeaponRecord& weapon = Weapons[hero.Weapon];
  return SellFromSlot(hero.Weapon, weapon.Name, weapon.Price,
                      {" hat keine", "Waffe.", "Waffe verkauft."});
}

bool Serve(uint8_t choice) { return choice == 'K' ? BuyWeapon() : SellWeapon(); }
}  // namespace

void VisitWeaponsmith() {
  AnnounceVisit(" ist bei einem Waffenschmied.");
  RunShopMenu(
      {.Lines = {{5, CurrentHero().Name + " kann eine"},
                 {25, "Waffe [k]aufen"},
                 {35, "Waffe [v]erkaufen"},
                 {45, "[ESC] Ende"}},
       .Choice = {.Bands = MenuBands, .Keys = "KV\x1b", .UpperCase = true, .Labels = MenuLabels},
       .Box = {215, 125, 350, 152},
       .Place = {340, 150}},
      Serve);
  CloseSmallDialog();
}
