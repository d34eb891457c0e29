// What a game may hold: the range of every value a slot file stores and the rules between values.
// The loader refuses a game that breaks any of them, the replay's `set` takes what the program can
// run with, and the monkey checks them as it plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "saves/stored_game.h"

struct ValueRange {
  int64_t Min, Max;
  constexpr bool Holds(int64_t value) const { return value >= Min && value <= Max; }
};

// How strict a check is. Play: what the game's own play gives, all a saved game may hold. Run: what
// the program runs with at all, wider where a replay puts a hero into an odd corner on purpose to
// see the game cope (a hero above his maximum at the healer, a duel of a hero below 1 life point).
enum class Strictness { Run, Play };

// The two ranges of a stored number, named as in the state dump without "Players[P]." or
// "TollFields[K].". Nothing for a name that is no stored number (Name, X and Y lie under rules).
struct StoredRanges {
  ValueRange Play, Run;
};
const StoredRanges* FindStoredRanges(std::string_view name);

// The first limit the game breaks, as the sentence a report shows; empty when it keeps them all.
std::string BrokenLimit(const StoredGame& game, Strictness strictness);
// The same for the rules that hold at every moment of play, in the middle of a walk or a fight too.
std::string BrokenLastingRule(const StoredGame& game);

inline bool IsPlayable(const StoredGame& game) {
  return BrokenLimit(game, Strictness::Play).empty();
}
