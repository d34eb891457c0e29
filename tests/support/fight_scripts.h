// Replay scripts that lead Hans into a fight and play its rounds, and what they loaded.
#pragma once

#include <string>
#include <vector>

#include "support/game_script.h"
#include "support/replay_harness.h"

namespace fight_script {

using game_script::Key;
using game_script::Set;
using game_script::SetHero;

// The walk of one preset step; the map is shown afresh first so that the token stands right.
inline std::string OneStep(const std::string& direction) {
  return Set("ShownPicture", "0") + Key("W") + Set("SpellSteps", "1") + Set("DiceRoll", "1") +
         Key("G") + Key(direction);
}

// Hans walks from field 3 of map 2 onto field 4, a fight field of the first group (1 to 5).
inline std::string OntoFightField() {
  return SetHero("X", "123") + SetHero("Y", "182") + OneStep("Right");
}

// Hans walks from field 2 of sub-map 1 onto field 3, an encounter field (monsters 16 to 20).
inline std::string OntoEncounterField() {
  return SetHero("X", "619") + SetHero("Y", "82") + SetHero("Picture", "7") +
         SetHero("Region", "1") + OneStep("Left");
}

// The hero's answer in a round and the key that closes the round after it.
inline std::string Round(const std::string& action) { return Key(action) + Key("Space"); }

inline std::string Repeat(const std::string& piece, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += piece;
  return script;
}

// Where this picture stands among the pictures loaded, found or missing.
inline std::vector<size_t> PictureLoads(const ReplayRun& run, int number) {
  const std::vector<TracePicture> pictures = PictureLines(run);
  std::vector<size_t> places;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (pictures[i].Number == number) places.push_back(i);
  }
  return places;
}

}  // namespace fight_script
