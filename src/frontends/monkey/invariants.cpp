// The rules of the game that the monkey checks; a new rule is one more line of the table.
#include "frontends/monkey/invariants.h"

#include <algorithm>
#include <optional>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/spell_charges.h"
#include "saves/save_file_checks.h"
#include "saves/save_file_format.h"
#include "saves/stored_game.h"

namespace monkey {

namespace {

constexpr int MaxRestCount = 2;
constexpr int HalfOfSixteenBits = 32768;

int HeroesInPlay() { return std::min<int>(PlayerCount, MaxPlayers); }

template <typename Rule>
bool EveryHero(Rule holds) {
  for (int p = 1; p <= HeroesInPlay(); ++p) {
    if (!holds(p, Players[p])) return false;
  }
  return true;
}

bool OnAFieldOfHisMap(const PlayerRecord& hero) {
  return hero.Picture >= 1 && hero.Picture <= MapCount &&
         hero.Region == RegionOfMap(hero.Picture) && FieldAt(hero.Picture, hero.X, hero.Y) != 0;
}

// A gain beyond 65535 that wrapped round shows as a fall by more than half the range; a hero who
// fell and starts again has nothing at all.
bool Wrapped(unsigned before, unsigned now, const PlayerRecord& hero) {
  const bool startsAgain = hero.Level == 1 && hero.Experience == 0 && hero.Gold == 0;
  return before > now && before - now >= HalfOfSixteenBits && !startsAgain;
}

bool HoldsTollBit(int p, int k) { return (Players[p].TollBits & (1 << (k - 1))) != 0; }

bool SavedFileLoadsAsTheGame(const std::string& bytes) {
  const std::optional<StoredGame> loaded = ParseSaveFile(bytes);
  return loaded && FormatSaveFile(*loaded) == bytes && FormatSaveFile(CaptureGame()) == bytes;
}

const Invariant Table[] = {
    {"CurrentPlayer is one of the heroes in play", Moment::CommandPrompt,
     [](const Watch&) {
       return PlayerCount >= 1 && PlayerCount <= MaxPlayers && CurrentPlayer >= 1 &&
              CurrentPlayer <= PlayerCount;
     }},
    {"every hero stands on a field of his map", Moment::CommandPrompt,
     [](const Watch&) {
       return EveryHero([](int, const PlayerRecord& hero) { return OnAFieldOfHisMap(hero); });
     }},
    {"the game at the command prompt is one a slot file may hold", Moment::CommandPrompt,
     [](const Watch&) { return IsPlayable(CaptureGame()); }},
    {"LifePoints lie in 1..MaxLifePoints outside fights", Moment::CommandPrompt,
     [](const Watch&) {
       return EveryHero([](int, const PlayerRecord& hero) {
         return hero.LifePoints >= 1 && hero.LifePoints <= hero.MaxLifePoints;
       });
     }},
    {"Gold and Experience never wrap round", Moment::EveryInput,
     [](const Watch& watch) {
       return !watch.BeforeKept || EveryHero([&watch](int p, const PlayerRecord& hero) {
         const PlayerRecord& before = watch.Before[p];
         return !Wrapped(before.Gold, hero.Gold, hero) &&
                !Wrapped(before.Experience, hero.Experience, hero);
       });
     }},
    {"a hero holds at most 3 spell charges in all", Moment::EveryInput,
     [](const Watch&) {
       return EveryHero([](int, const PlayerRecord& hero) {
         return ChargesInAll(hero.SpellCharges) <= MaxCharges;
       });
     }},
    {"RestCount is at most 2", Moment::EveryInput,
     [](const Watch&) {
       return EveryHero(
           [](int, const PlayerRecord& hero) { return hero.RestCount <= MaxRestCount; });
     }},
    {"the owner of toll field k holds bit k - 1 of his TollBits", Moment::EveryInput,
     [](const Watch&) {
       for (int k = 1; k <= TollFieldCount; ++k) {
         const int owner = TollFields[k].Owner;
         if (owner != 0 && (owner > HeroesInPlay() || !HoldsTollBit(owner, k))) return false;
       }
       return true;
     }},
    {"no toll bit is held by two heroes", Moment::EveryInput,
     [](const Watch&) {
       for (int k = 1; k <= TollFieldCount; ++k) {
         int holders = 0;
         for (int p = 1; p <= HeroesInPlay(); ++p) holders += HoldsTollBit(p, k) ? 1 : 0;
         if (holders > 1) return false;
       }
       return true;
     }},
    {"every saved slot loads back to the game that was saved", Moment::AfterSave,
     [](const Watch& watch) {
       return std::all_of(watch.SavedFiles.begin(), watch.SavedFiles.end(),
                          SavedFileLoadsAsTheGame);
     }},
};

}  // namespace

std::span<const Invariant> Invariants() { return Table; }

const Invariant* BrokenInvariant(Moment moment, const Watch& watch) {
  for (const Invariant& invariant : Table) {
    if (invariant.When == moment && !invariant.Holds(watch)) return &invariant;
  }
  return nullptr;
}

}  // namespace monkey
