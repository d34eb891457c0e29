// The checks that keep a damaged or edited slot file from reaching the game.
#include "core/save_file_checks.h"

#include "board/find_field.h"
#include "places/item_catalogue.h"

namespace {
constexpr int MaxGuardLevel = 4;
constexpr int MaxSpellsKnown = 3;
constexpr int MaxRestCount = 2;
constexpr int MaxSpellCharges = 3;
// A horse adds two sides to the walking die, and the roll must still fit the count of steps left.
constexpr int MaxSpeed = 253;

int RegionOfMap(int map) { return map > MainMapCount ? map - MainMapCount : 0; }

int SpellChargesInAll(uint8_t charges) {
  return (charges & 3) + ((charges >> 2) & 3) + ((charges >> 4) & 3);
}

// The map must be one with fields before the position can be looked up on it.
bool StandsOnItsMap(const PlayerRecord& hero) {
  return hero.Picture >= 1 && hero.Picture <= MapCount &&
         hero.Region == RegionOfMap(hero.Picture) && FieldAt(hero.Picture, hero.X, hero.Y) != 0;
}

bool HeroIsPlayable(const PlayerRecord& hero) {
  return hero.Race >= 1 && hero.Race <= RaceCount && hero.Level >= 1 && hero.Level <= MaxLevel &&
         hero.Weapon <= WeaponCount && hero.Armour <= ArmourCount && hero.Shield <= ShieldCount &&
         hero.Speed >= 1 && hero.Speed <= MaxSpeed && hero.SpellsKnown <= MaxSpellsKnown &&
         hero.RestCount <= MaxRestCount &&
         SpellChargesInAll(hero.SpellCharges) <= MaxSpellCharges && StandsOnItsMap(hero);
}

bool TollFieldIsPlayable(int k, const TollFieldRecord& entry, int playerCount) {
  return entry.Map == TollFieldStart[k].Map && entry.Field == TollFieldStart[k].Field &&
         entry.GuardLevel <= MaxGuardLevel && entry.Owner <= playerCount;
}
}  // namespace

bool IsPlayable(const StoredGame& game) {
  if (game.CurrentPlayer < 1 || game.CurrentPlayer > game.PlayerCount) return false;
  for (int k = 1; k <= TollFieldCount; ++k) {
    if (!TollFieldIsPlayable(k, game.TollFields[k], game.PlayerCount)) return false;
  }
  for (int p = 1; p <= game.PlayerCount; ++p) {
    if (!HeroIsPlayable(game.Players[p])) return false;
  }
  return true;
}
