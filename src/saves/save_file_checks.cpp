// The checks that keep a damaged or edited slot file from reaching the game.
#include "saves/save_file_checks.h"

#include <cstdlib>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/item_catalogue.h"
#include "core/spell_charges.h"

namespace {
constexpr int MaxSpellsKnown = 3;
constexpr int MaxRestCount = 2;
// A horse adds two sides to the walking die, and the roll must still fit the count of steps left.
constexpr int MaxSpeed = 253;

// Where a command can leave a hero: on a field of his map that he does not leave the moment he
// reaches it (a map's edge, a sub-map's exit, a sub-map's entrance), and no further off its place
// than a walk takes him (a deviation, see docs/deviations.md). A hero further off could walk onto
// no field at all.
bool StandsOnItsMap(const PlayerRecord& hero) {
  if (hero.Picture < 1 || hero.Picture > MapCount || hero.Region != RegionOfMap(hero.Picture)) {
    return false;
  }
  const uint8_t field = FieldAt(hero.Picture, hero.X, hero.Y);
  if (field == 0) return false;
  const FieldRecord& record = Boards[hero.Picture][field];
  return (record.Flags & (MapEdge | SubMapEntrance)) == 0 &&
         std::abs(record.X - hero.X) <= WalkDrift && std::abs(record.Y - hero.Y) <= WalkDrift;
}

bool HeroIsPlayable(const PlayerRecord& hero) {
  return RaceIndices.Holds(hero.Race) && LevelIndices.Holds(hero.Level) &&
         WeaponIndices.Holds(hero.Weapon) && ArmourIndices.Holds(hero.Armour) &&
         ShieldIndices.Holds(hero.Shield) && hero.Speed >= 1 && hero.Speed <= MaxSpeed &&
         hero.SpellsKnown <= MaxSpellsKnown && hero.RestCount <= MaxRestCount &&
         ChargesInAll(hero.SpellCharges) <= MaxCharges && StandsOnItsMap(hero);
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
