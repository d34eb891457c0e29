// The computer's shopping list, from the catalogue and the hero's purse.
#include "computer/purchases.h"

#include <algorithm>

#include "board/crossing.h"
#include "board/inscriptions.h"
#include "computer/fight_odds.h"
#include "core/board_data.h"
#include "core/item_catalogue.h"
#include "core/spell_charges.h"
#include "places/horse_stable.h"
#include "places/mage_village.h"

namespace computer {

namespace {

constexpr int Magier = 4;
constexpr int CommonReserve = 25;
// Sub-map 4 lets its heroes out only past a toll field.
constexpr int TollTrapReserve = 30;
constexpr int IslandRegion = 5;
constexpr int IslandMap = 1;

bool OnlyTheIslandLeft(const PlayerRecord& hero) {
  for (int region = 1; region < IslandRegion; ++region) {
    for (int field = 1; field <= FieldsPerMap; ++field) {
      const auto bit = FormulaBitOf(region, field);
      if (bit && (hero.FormulaBits & (1u << *bit)) == 0) return false;
    }
  }
  return true;
}

// The formula's parts from sub-maps 1 to 3, and those of sub-map 4.
constexpr uint16_t FirstThreeRegions = 0x01FF;
constexpr uint16_t FourthRegion = 0x0E00;

// The inscriptions of sub-maps 1 to 3 read, those of sub-map 4 not all.
bool NextRegionIsTheTrap(const PlayerRecord& hero) {
  return (hero.FormulaBits & FirstThreeRegions) == FirstThreeRegions &&
         (hero.FormulaBits & FourthRegion) != FourthRegion;
}

}  // namespace

bool BestGearHeld(const PlayerRecord& hero) {
  PlayerRecord rich = hero;
  rich.Gold = 65535;
  rich.FormulaBits = 0;
  return WantedWeapon(rich) == 0 && WantedArmour(rich) == 0 && WantedShield(rich) == 0;
}

int Reserve(const PlayerRecord& hero) {
  if (!OnlyTheIslandLeft(hero)) return NextRegionIsTheTrap(hero) ? TollTrapReserve : CommonReserve;
  // The ferry's Taler are saved once the gear will do for the island; before, the gear first.
  if (!GearReadyForRegion(hero, IslandRegion)) return CommonReserve;
  const bool across = hero.Picture == IslandMap || hero.Region == IslandRegion;
  return CommonReserve + (across ? FerryFare : 2 * FerryFare);
}

int Budget(const PlayerRecord& hero) { return std::max(0, hero.Gold - Reserve(hero)); }

int WantedWeapon(const PlayerRecord& hero) {
  const int budget = Budget(hero) + SalePrice(Weapons[hero.Weapon].Price);
  int best = 0;
  for (const int w : WeaponsFor(hero.Race)) {
    const WeaponRecord& weapon = Weapons[w];
    if (weapon.Hands == 2 && (hero.Race != Magier || hero.Shield != 0)) continue;
    if (weapon.Price > budget || weapon.Attack <= Weapons[hero.Weapon].Attack) continue;
    if (best == 0 || weapon.Attack > Weapons[best].Attack) best = w;
  }
  return best;
}

int WantedArmour(const PlayerRecord& hero) {
  const int budget = Budget(hero) + SalePrice(Armours[hero.Armour].Price);
  int best = 0;
  for (const int a : ArmoursFor(hero.Race)) {
    const ArmourRecord& armour = Armours[a];
    if (armour.Price > budget || armour.Protection <= Armours[hero.Armour].Protection) continue;
    if (best == 0 || armour.Protection > Armours[best].Protection) best = a;
  }
  return best;
}

int WantedShield(const PlayerRecord& hero) {
  if (hero.Race == Magier || Weapons[hero.Weapon].Hands == 2) return 0;
  // A weapon first: a shield bought before it would only be sold again.
  if (hero.Weapon == 0) return 0;
  const int budget = Budget(hero) + SalePrice(Shields[hero.Shield].Price);
  int best = 0;
  for (const int s : ShieldsFor(hero.Race)) {
    const ShieldRecord& shield = Shields[s];
    if (shield.Price > budget || shield.Protection <= Shields[hero.Shield].Protection) continue;
    if (best == 0 || shield.Protection > Shields[best].Protection) best = s;
  }
  return best;
}

bool WantsHorse(const PlayerRecord& hero) {
  return !hero.HasHorse && hero.Weapon != 0 && hero.Armour != 0 && Budget(hero) >= HorsePrice;
}

int WantedCharge(const PlayerRecord& hero) {
  // Charges come after the gear: a hero without armour spends his Taler there first.
  if (ChargesInAll(hero.SpellCharges) >= MaxCharges || Budget(hero) < ChargePrice) return 0;
  if (hero.Armour == 0 || Budget(hero) < 4 * ChargePrice) return 0;
  // Two healings for the sub-maps, where no rest is allowed; then a teleportation.
  if (ChargesOf(hero.SpellCharges, Healing) < 2) return Healing;
  return Teleportation;
}

bool CanRise(const PlayerRecord& hero) {
  if (hero.Level >= MaxLevel) return false;
  const LevelRecord& next = LevelTable[hero.Level + 1];
  return hero.Experience >= next.ExperienceNeeded && Budget(hero) >= next.Fee;
}

}  // namespace computer
