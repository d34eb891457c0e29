// The rules of the game that the monkey checks; a new rule is one more line of the table.
#include "frontends/monkey/invariants.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "saves/game_limits.h"
#include "saves/save_file_format.h"
#include "saves/stored_game.h"

namespace monkey {

namespace {

constexpr int HalfOfSixteenBits = 32768;

int HeroesInPlay() { return std::min<int>(PlayerCount, MaxPlayers); }

template <typename Rule>
bool EveryHero(Rule holds) {
  for (int p = 1; p <= HeroesInPlay(); ++p) {
    if (!holds(p, Players[p])) return false;
  }
  return true;
}

// A gain beyond 65535 that wrapped round shows as a fall by half the range or more that leaves
// something. No loss that large leaves anything: a duel's loser gives up all his Taler, a hero who
// falls starts again with nothing, and no price or payment reaches 32768.
bool Wrapped(unsigned before, unsigned now) {
  return before > now && before - now >= HalfOfSixteenBits && now != 0;
}

bool SavedFileLoadsAsTheGame(const std::string& bytes) {
  const std::optional<StoredGame> loaded = ParseSaveFile(bytes);
  return loaded && FormatSaveFile(*loaded) == bytes && FormatSaveFile(CaptureGame()) == bytes;
}

std::optional<std::string> Unless(bool holds) {
  return holds ? std::nullopt : std::optional<std::string>("");
}

// What the table of a game's limits found broken, if anything.
std::optional<std::string> Found(std::string broken) {
  return broken.empty() ? std::nullopt : std::optional<std::string>(std::move(broken));
}

// The game as a slot file would hold it. A PlayerCount beyond the four heroes is kept without
// them, for the table to name it.
StoredGame GameNow() {
  if (PlayerCount <= MaxPlayers) return CaptureGame();
  StoredGame game;
  game.PlayerCount = PlayerCount;
  return game;
}

const Invariant Table[] = {
    {"the game at the command prompt keeps every limit of a saved game", Moment::CommandPrompt,
     [](const Watch&) { return Found(BrokenLimit(GameNow(), Strictness::Play)); }},
    {"the rules between a game's values hold throughout play", Moment::EveryInput,
     [](const Watch&) {
       return Found(PlayerCount > MaxPlayers ? std::string("PlayerCount lies in 1..4")
                                             : BrokenLastingRule(GameNow()));
     }},
    {"Gold and Experience never wrap round", Moment::EveryInput,
     [](const Watch& watch) {
       return Unless(!watch.BeforeKept || EveryHero([&watch](int p, const PlayerRecord& hero) {
         const PlayerRecord& before = watch.Before[p];
         return !Wrapped(before.Gold, hero.Gold) && !Wrapped(before.Experience, hero.Experience);
       }));
     }},
    {"every saved slot loads back to the game that was saved", Moment::AfterSave,
     [](const Watch& watch) {
       return Unless(
           std::all_of(watch.SavedFiles.begin(), watch.SavedFiles.end(), SavedFileLoadsAsTheGame));
     }},
};

}  // namespace

std::span<const Invariant> Invariants() { return Table; }

std::string BrokenInvariant(Moment moment, const Watch& watch) {
  for (const Invariant& invariant : Table) {
    if (invariant.When != moment) continue;
    const std::optional<std::string> found = invariant.Broken(watch);
    if (!found) continue;
    return found->empty() ? invariant.Rule : std::string(invariant.Rule) + ": " + *found;
  }
  return "";
}

}  // namespace monkey
