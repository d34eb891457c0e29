// The armour dealer on map 4: armour and shields of the hero's race for sale, and the worn ones
// bought back.
#include "places/armour_dealer.h"

#include "core/game_state.h"
#include "core/item_catalogue.h"
#include "places/place_dialog.h"
#include "places/shop_counter.h"
#include "platform/cp437.h"
#include "screen/characters.h"
#include "screen/dialogs.h"

namespace {
// Hands the menu to RunShopMenu with Serve as its callback, so Serve acts on '1' to '4' while Esc
// ends the loop before reaching it. Purchases go through BuyFromList and sales through
// SellFromSlot. Both take the hero's slot byte by reference and change it in place, with 0 meaning
// that nothing is worn. Their results travel back through Serve and decide whether the shop waits
// before the menu returns.
constexpr MenuBand MenuBands[] = {
    {25, 33, '1'}, {34, 43, '2'}, {44, 53, '3'}, {54, 63, '4'}, {64, 83, Esc}};
constexpr WareList PriceListLayout = {.FirstRow = 25, .Gap = " ", .PointerAtFoot = true};

std::optional<std::string> NoRefusal(const Ware&) { return std::nullopt; }

// The ware is ignored because the refusal depends on the weapon in hand alone: with a two-handed
// one, every shield on the list is refused.
std::optional<std::string> TwoHandedWeapon(const Ware&) {
  const WeaponRecord& weapon = Weapons[CurrentHero().Weapon];
  if (weapon.Hands != 2) return std::nullopt;
  return "Nicht mit " + weapon.Name;
}

bool Serve(uint8_t choice) {
  PlayerRecord& hero = CurrentHero();
  if (choice == '1')
    return BuyFromList(hero.Armour, WaresOf(ArmoursFor(hero.Race), Armours), PriceListLayout,
                       "Alte Rüstung verkaufen !", NoRefusal);
  if (choice == '3')
    return BuyFromList(hero.Shield, WaresOf(ShieldsFor(hero.Race), Shields), PriceListLayout,
                       "Alten Schild verkaufen !", TwoHandedWeapon);
  // The two sales need the gold line drawn here, as SellFromSlot does not draw it; BuyFromList
  // draws its own.
  DrawGoldLine(hero);
  if (choice == '2') {
    // The lookup happens even with nothing worn, so the catalogue needs an entry 0. SellFromSlot
    // then leaves its name and price unused.
    const ArmourRecord& armour = Armours[hero.Armour];
    return SellFromSlot(hero.Armour, armour.Name, armour.Price,
                        {" hat keine", "Rüstung.", "Rüstung verkauft."});
  }
  const ShieldRecord& shield = Shields[hero.Shield];
  return SellFromSlot(hero.Shield, shield.Name, shield.Price,
                      {" hat keinen", "Schild.", "Schild verkauft"});
}
// The menu's lines as the bar of keys names them.
std::span<const pc::PromptKey> MenuLabels() {
  static const std::string armourBuy = pc::Cp437("Rüstung kaufen"),
                           armourSell = pc::Cp437("Rüstung verkaufen");
  // Static because the returned span only points at the array, which has to outlive the call.
  static const pc::PromptKey labels[] = {{'1', false, armourBuy},
                                         {'2', false, armourSell},
                                         {'3', false, "Schild kaufen"},
                                         {'4', false, "Schild verkaufen"},
                                         {Esc, false, "Ende"}};
  return labels;
}
}  // namespace

void VisitArmourDealer() {
  // Has to come first: it opens the dialog that RunShopMenu clears and draws into.
  AnnounceVisit(" ist bei einem Rüstungshändler.");
  RunShopMenu({.Lines = {{5, CurrentHero().Name + " kann"},
                         {25, pc::Cp437("1) Rüstung kaufen")},
                         {35, pc::Cp437("2) Rüstung verkaufen")},
                         {45, "3) Schild kaufen"},
                         {55, "4) Schild verkaufen"},
                         {65, "[ESC] Ende"}},
               .Choice = {.Bands = MenuBands, .Keys = "1234\x1b", .Labels = MenuLabels()},
               .Box = {215, 125, 345, 173},
               .Place = {330, 170}},
              Serve);
  CloseSmallDialog();
}
