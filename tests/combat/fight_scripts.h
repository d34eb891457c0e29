// Replay scripts that lead Hans into a fight, and lookups in what the fight drew.
#pragma once

#include <string>

#include "core/game_start_script.h"
#include "replay_harness.h"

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

// Drawn at dialog position (x, y), that is at the screen point (200 + x, 100 + y).
inline bool DrawnAt(const ReplayRun& run, int x, int y, const std::string& text) {
  for (const TraceText& line : TextLines(run)) {
    if (line.X == 200 + x && line.Y == 100 + y && line.Text == text) return true;
  }
  return false;
}

inline int TimesDrawn(const ReplayRun& run, const std::string& text) {
  int times = 0;
  for (const TraceText& line : TextLines(run)) times += line.Text == text ? 1 : 0;
  return times;
}

}  // namespace fight_script
