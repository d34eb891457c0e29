// Replay pieces for the field events: a hero put on a field and a walk of given steps.
#pragma once

#include <string>

#include "core/board_data.h"
#include "support/game_script.h"

namespace field_events {

using game_script::Key;
using game_script::Set;
using game_script::SetPlayer;

// Puts hero p on field `field` of map `map`. The next prompt shows the map afresh, so that the
// walk reads the right board and the token stands right.
inline std::string PutHero(int p, int map, int field) {
  return SetPlayer(p, "Picture", std::to_string(map)) +
         SetPlayer(p, "Region", std::to_string(RegionOfMap(map))) +
         SetPlayer(p, "X", std::to_string(Boards[map][field].X)) +
         SetPlayer(p, "Y", std::to_string(Boards[map][field].Y)) + Set("ShownPicture", "0");
}

// Hero 1 of a one-hero game on a field, at his next prompt.
inline std::string OnField(int map, int field) { return PutHero(1, map, field) + Key("W"); }

inline std::string ArrowKey(char letter) {
  switch (letter) {
    case 'L':
      return Key("Left");
    case 'R':
      return Key("Right");
    case 'U':
      return Key("Up");
    default:
      return Key("Down");
  }
}

// A walk of `steps` steps without a roll, made by the arrow keys of `directions` (L, R, U, D).
inline std::string Walk(int steps, const std::string& directions) {
  std::string script = Set("SpellSteps", "1") + Set("DiceRoll", std::to_string(steps)) + Key("G");
  for (char letter : directions) script += ArrowKey(letter);
  return script;
}

inline std::string Walk(const std::string& directions) {
  return Walk(static_cast<int>(directions.size()), directions);
}

}  // namespace field_events
