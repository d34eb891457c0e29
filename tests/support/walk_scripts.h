// Replay script pieces for the walking tests: a hero put on a field, preset steps, walk keys.
#pragma once

#include <string>

#include "core/board_data.h"
#include "core/walk_directions.h"
#include "support/replay_harness.h"

namespace walk_test {

// The letter that WalkKeys takes for the direction of an exit bit.
inline char LetterOf(uint8_t exit) {
  switch (exit) {
    case ExitLeft:
      return 'L';
    case ExitRight:
      return 'R';
    case ExitUp:
      return 'U';
    default:
      return 'D';
  }
}

inline std::string Hero(const std::string& field) { return "Players[1]." + field; }

inline std::string Line(const std::string& command, int value) {
  return command + " " + std::to_string(value) + "\n";
}

// Puts hero p at (x, y) of map `map` and ends his turn, so that the next prompt shows that map;
// in a one-hero game that prompt is his own again.
inline std::string PlaceHeroAt(int p, int map, int x, int y) {
  const std::string hero = "set Players[" + std::to_string(p) + "].";
  return Line(hero + "Picture", map) + Line(hero + "Region", RegionOfMap(map)) +
         Line(hero + "X", x) + Line(hero + "Y", y) + "key W\n";
}

inline std::string PlaceHero(int map, int field) {
  return PlaceHeroAt(1, map, Boards[map][field].X, Boards[map][field].Y);
}

// The next walk takes this many steps without a roll, as after a spell.
inline std::string PresetSteps(int steps) {
  return Line("set SpellSteps", 1) + Line("set DiceRoll", steps);
}

// "G" and then one arrow key for each letter of `directions` (L, R, U, D).
inline std::string WalkKeys(const std::string& directions) {
  std::string script = "key G\n";
  for (char direction : directions) {
    switch (direction) {
      case 'L':
        script += "key Left\n";
        break;
      case 'R':
        script += "key Right\n";
        break;
      case 'U':
        script += "key Up\n";
        break;
      case 'D':
        script += "key Down\n";
        break;
    }
  }
  return script;
}

}  // namespace walk_test
