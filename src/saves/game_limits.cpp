// The table of what a game may hold: a row for every stored number, a rule for every bond between
// values.
#include "saves/game_limits.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/board_data.h"
#include "core/hero_limits.h"
#include "core/item_catalogue.h"
#include "core/spell_charges.h"
#include "core/standing_places.h"

namespace {

template <typename T>
constexpr ValueRange WidthOf() {
  return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}
constexpr ValueRange Byte = WidthOf<uint8_t>();
constexpr ValueRange Word = WidthOf<uint16_t>();
constexpr ValueRange Signed = WidthOf<int16_t>();
constexpr ValueRange Flag{0, 1};
constexpr ValueRange Positive{1, std::numeric_limits<int16_t>::max()};

constexpr ValueRange Of(IndexRange indices) { return {indices.Min, indices.Max}; }
constexpr StoredRanges Both(ValueRange range) { return {range, range}; }

// A horse adds two sides to the walking die, and the roll must still fit the count of steps left.
constexpr int MaxSpeed = 253;
constexpr int HighestRaceSpell = 7;   // the three ready bits of SpellsReady
constexpr int HighestCharges = 0x3F;  // three counters of two bits; bits 6 and 7 stay 0
constexpr int WholeFormula = 0x7FFF;
constexpr int AllTollBits = (1 << TollFieldCount) - 1;

template <typename Record>
struct Row {
  const char* Name;
  StoredRanges Ranges;
  int64_t (*Get)(const Record&);
};

template <auto Member>
int64_t Get(const PlayerRecord& hero) {
  return hero.*Member;
}
template <auto Member>
int64_t Get(const StoredGame& game) {
  return game.*Member;
}
template <auto Member>
int64_t Get(const TollFieldRecord& toll) {
  return toll.*Member;
}

using P = PlayerRecord;
constexpr Row<PlayerRecord> HeroRows[] = {
    {"Race", Both(Of(RaceIndices)), Get<&P::Race>},
    {"LifePoints", {Positive, Signed}, Get<&P::LifePoints>},
    {"MaxLifePoints", {Positive, Signed}, Get<&P::MaxLifePoints>},
    {"SpellsReady", {{0, HighestRaceSpell}, Byte}, Get<&P::SpellsReady>},
    // A refill shifts 1 by it.
    {"SpellsKnown", Both({0, MaxSpellsKnown}), Get<&P::SpellsKnown>},
    {"SpellCharges", {{0, HighestCharges}, Byte}, Get<&P::SpellCharges>},
    {"Spare1", Both(Byte), Get<&P::Spare1>},
    {"Level", Both(Of(LevelIndices)), Get<&P::Level>},
    {"Speed", {{1, MaxSpeed}, Byte}, Get<&P::Speed>},
    {"Weapon", Both(Of(WeaponIndices)), Get<&P::Weapon>},
    {"Armour", Both(Of(ArmourIndices)), Get<&P::Armour>},
    {"Shield", Both(Of(ShieldIndices)), Get<&P::Shield>},
    {"HitChance", {{0, 100}, Byte}, Get<&P::HitChance>},
    {"Spare2", Both(Byte), Get<&P::Spare2>},
    {"Experience", Both(Word), Get<&P::Experience>},
    {"Gold", Both(Word), Get<&P::Gold>},
    {"HasHorse", Both(Flag), Get<&P::HasHorse>},
    {"Picture", {{1, MapCount}, Byte}, Get<&P::Picture>},
    {"Region", {{0, MapCount - MainMapCount}, Byte}, Get<&P::Region>},
    {"BankBalance", {{0, std::numeric_limits<int16_t>::max()}, Signed}, Get<&P::BankBalance>},
    // The guild asks for exactly the fifteen bits: a sixteenth could never win.
    {"FormulaBits", {{0, WholeFormula}, Word}, Get<&P::FormulaBits>},
    {"TollBits", {{0, AllTollBits}, Signed}, Get<&P::TollBits>},
    {"RestCount", {{0, MaxRestCount}, Byte}, Get<&P::RestCount>},
    {"PortraitPicture", Both(Byte), Get<&P::PortraitPicture>},
};

using G = StoredGame;
constexpr Row<StoredGame> GameRows[] = {
    {"PlayerCount", Both({1, MaxPlayers}), Get<&G::PlayerCount>},
    {"CurrentPlayer", Both({1, MaxPlayers}), Get<&G::CurrentPlayer>},
    {"HasCast", Both(Flag), Get<&G::HasCast>},
    {"GameOver", Both(Flag), Get<&G::GameOver>},
    {"HasWalked", Both(Flag), Get<&G::HasWalked>},
    {"PicturesOff", {Flag, Byte}, Get<&G::PicturesOff>},
};

using T = TollFieldRecord;
constexpr Row<TollFieldRecord> TollRows[] = {
    {"Map", Both(Byte), Get<&T::Map>},
    {"Field", Both(Byte), Get<&T::Field>},
    // The guard is monster 41 + GuardLevel, the holder a hero.
    {"GuardLevel", Both({0, MaxGuardLevel}), Get<&T::GuardLevel>},
    {"Owner", Both({0, MaxPlayers}), Get<&T::Owner>},
};

const ValueRange& RangeOf(const StoredRanges& ranges, Strictness strictness) {
  return strictness == Strictness::Play ? ranges.Play : ranges.Run;
}

template <typename Record>
std::string OutOfRange(std::span<const Row<Record>> rows, const Record& record,
                       const std::string& prefix, Strictness strictness) {
  for (const Row<Record>& row : rows) {
    const ValueRange& range = RangeOf(row.Ranges, strictness);
    if (!range.Holds(row.Get(record))) {
      return prefix + row.Name + " lies in " + std::to_string(range.Min) + ".." +
             std::to_string(range.Max);
    }
  }
  return "";
}

std::string HeroName(int p) { return "Players[" + std::to_string(p) + "]."; }
std::string TollName(int k) { return "TollFields[" + std::to_string(k) + "]."; }

bool HoldsTollBit(const PlayerRecord& hero, int k) { return (hero.TollBits & (1 << (k - 1))) != 0; }

// The pictures the game has: the fight scenes 0 and 21, the maps 1..11, the overview map 12 and the
// screens 13..16.
bool IsAPicture(int number) { return (number >= 0 && number <= 16) || number == 21; }

// A name is typed at the prompt: no control character, which the screen and the line-wise file
// would take for something else.
bool IsTypedName(const std::string& name) {
  return name.size() <= MaxNameLength && std::none_of(name.begin(), name.end(), [](char c) {
           return static_cast<unsigned char>(c) < ' ';
         });
}

// A rule between values of one hero; one of the whole game names what it found broken.
struct HeroRule {
  const char* Rule;
  bool (*Holds)(const PlayerRecord& hero);
};
struct GameRule {
  bool Lasting;  // holds at every moment of play, not only between commands
  std::string (*Broken)(const StoredGame& game);
};

const HeroRule HeroRules[] = {
    {"LifePoints are at most MaxLifePoints",
     [](const P& hero) { return hero.LifePoints <= hero.MaxLifePoints; }},
    {"SpellsKnown is the number of his race's spells",
     [](const P& hero) { return hero.SpellsKnown == SpellsKnownOf(hero.Race); }},
    {"SpellsReady holds only spells he knows",
     [](const P& hero) { return (hero.SpellsReady >> hero.SpellsKnown) == 0; }},
    // A walk, the ways out of the places and the passages leave a hero only on these; from one
    // of them every walk ends on one again.
    {"he stands where a walk can leave him on his map",
     [](const P& hero) {
       return hero.Region == RegionOfMap(hero.Picture) && MayStandAt(hero.Picture, hero.X, hero.Y);
     }},
    {"his name holds at most 12 characters and no control character",
     [](const P& hero) { return IsTypedName(hero.Name); }},
    {"PortraitPicture is one of the game's pictures",
     [](const P& hero) { return IsAPicture(hero.PortraitPicture); }},
};

std::string CurrentPlayerInPlay(const StoredGame& game) {
  return game.CurrentPlayer <= game.PlayerCount ? "" : "CurrentPlayer is at most PlayerCount";
}

std::string TollFieldsInPlace(const StoredGame& game) {
  for (int k = 1; k <= TollFieldCount; ++k) {
    const TollFieldRecord& toll = game.TollFields[k];
    if (toll.Map != TollFieldStart[k].Map || toll.Field != TollFieldStart[k].Field) {
      return TollName(k) + "Map and Field are those of the board";
    }
    if (toll.Owner > game.PlayerCount) return TollName(k) + "Owner is a hero in play";
  }
  return "";
}

std::string TollBitsOfOwners(const StoredGame& game) {
  for (int k = 1; k <= TollFieldCount; ++k) {
    const int owner = game.TollFields[k].Owner;
    if (owner != 0 && owner <= game.PlayerCount && !HoldsTollBit(game.Players[owner], k)) {
      return TollName(k) + "Owner holds bit " + std::to_string(k - 1) + " of his TollBits";
    }
    int holders = 0;
    for (int p = 1; p <= game.PlayerCount; ++p) holders += HoldsTollBit(game.Players[p], k) ? 1 : 0;
    if (holders > 1) return "no two heroes hold bit " + std::to_string(k - 1) + " of TollBits";
  }
  return "";
}

std::string ChargesOfHeroes(const StoredGame& game) {
  for (int p = 1; p <= game.PlayerCount; ++p) {
    if (ChargesInAll(game.Players[p].SpellCharges) > MaxCharges) {
      return HeroName(p) + "SpellCharges hold at most 3 charges in all";
    }
  }
  return "";
}

const GameRule GameRules[] = {
    {false, CurrentPlayerInPlay},
    {false, TollFieldsInPlace},
    {true, TollBitsOfOwners},
    {true, ChargesOfHeroes},
};

// What the program needs to run at all: ranges that keep every table read inside its table, a
// current hero among those in play. Before the first game there are no heroes to read: the new
// game or a load fills them in.
std::string BrokenToRun(const StoredGame& game) {
  if (game.PlayerCount == 0) return "";
  std::string broken = OutOfRange<StoredGame>(GameRows, game, "", Strictness::Run);
  if (broken.empty()) broken = CurrentPlayerInPlay(game);
  for (int p = 1; broken.empty() && p <= game.PlayerCount; ++p) {
    broken = OutOfRange<PlayerRecord>(HeroRows, game.Players[p], HeroName(p), Strictness::Run);
  }
  for (int k = 1; broken.empty() && k <= TollFieldCount; ++k) {
    broken =
        OutOfRange<TollFieldRecord>(TollRows, game.TollFields[k], TollName(k), Strictness::Run);
  }
  return broken;
}

}  // namespace

const StoredRanges* FindStoredRanges(std::string_view name) {
  for (const auto& row : HeroRows) {
    if (row.Name == name) return &row.Ranges;
  }
  for (const auto& row : GameRows) {
    if (row.Name == name) return &row.Ranges;
  }
  for (const auto& row : TollRows) {
    if (row.Name == name) return &row.Ranges;
  }
  return nullptr;
}

std::string BrokenLimit(const StoredGame& game, Strictness strictness) {
  if (strictness == Strictness::Run) return BrokenToRun(game);
  std::string broken = OutOfRange<StoredGame>(GameRows, game, "", strictness);
  // The heroes' rules count only heroes 1..PlayerCount.
  if (!broken.empty()) return broken;
  for (int p = 1; p <= game.PlayerCount; ++p) {
    const PlayerRecord& hero = game.Players[p];
    broken = OutOfRange<PlayerRecord>(HeroRows, hero, HeroName(p), strictness);
    if (!broken.empty()) return broken;
    for (const HeroRule& rule : HeroRules) {
      if (!rule.Holds(hero)) return "Players[" + std::to_string(p) + "]: " + rule.Rule;
    }
  }
  for (int k = 1; k <= TollFieldCount; ++k) {
    broken = OutOfRange<TollFieldRecord>(TollRows, game.TollFields[k], TollName(k), strictness);
    if (!broken.empty()) return broken;
  }
  for (const GameRule& rule : GameRules) {
    broken = rule.Broken(game);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string BrokenLastingRule(const StoredGame& game) {
  for (const GameRule& rule : GameRules) {
    if (!rule.Lasting) continue;
    std::string broken = rule.Broken(game);
    if (!broken.empty()) return broken;
  }
  return "";
}
