// Replay script pieces for the places: Hans set up and walked onto a place, and what he sees there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_script.h"
#include "support/replay_harness.h"
#include "support/walk_scripts.h"

namespace place_test {

using game_script::Click;
using game_script::Key;
using game_script::NewGame;
using game_script::SetHero;
using walk_test::Hero;

// A new game of Hans alone, from this seed: the set-up (SetHero lines) is done, then he stands on
// field `front` of `map` and walks one step in `direction` (L, R, U or D) onto the place, whose
// dialog waits for the first key of `keys`.
inline std::string Visit(int map, int front, const std::string& direction, const std::string& setUp,
                         const std::string& keys, int seed = 1) {
  return NewGame(seed) + setUp + walk_test::PlaceHero(map, front) + walk_test::PresetSteps(1) +
         walk_test::WalkKeys(direction) + "idle 1\n" + keys;
}

// The keys one after the other, each a Key(): "k", "Esc", "Space" ...
inline std::string Keys(std::initializer_list<std::string> keys) {
  std::string script;
  for (const std::string& key : keys) script += Key(key);
  return script;
}

inline std::string Gold(int taler) { return SetHero("Gold", std::to_string(taler)); }
// The hero's race, with the race spells that go with it, so that a game saved then can be loaded.
inline std::string Race(int race) {
  return SetHero("Race", std::to_string(race)) +
         SetHero("SpellsKnown", std::to_string(SpellsKnownOf(race))) +
         SetHero("SpellsReady", std::to_string((1 << SpellsKnownOf(race)) - 1));
}

// The lines drawn at dialog column 10, the first at row `top`, each next one 10 rows lower; an
// empty string stands for a row left blank.
inline void ExpectDialogLines(const ReplayRun& run, int top,
                              const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    EXPECT_TRUE(DrawnAt(run, 10, top + 10 * static_cast<int>(k), lines[k])) << lines[k];
  }
}

// After the visit: the hero's token stands at height y, in front of the place, and the move is
// over.
inline void ExpectInFront(const ReplayRun& run, int y) {
  EXPECT_EQ(Number(run, Hero("Y")), y);
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
  EXPECT_EQ(Number(run, "WalkStopped"), 1);
}

}  // namespace place_test
