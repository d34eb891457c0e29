// Pieces of replay scripts: a new game from the title to the first prompt, single keys and clicks.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/cp437.h"

namespace game_script {

// One keystroke and a pause of 1 ms. A wait that a key ends leaves the key in the buffer and
// empties it with FlushKeyboard, which polls once more after taking it: without the pause the
// script would hand its next key over right then, to be thrown away, and a script at its end would
// stop the run there instead of at the next prompt.
inline std::string Key(const std::string& key) { return "key " + key + "\nidle 1\n"; }

// One click at a screen point, then a pause of 1 ms as after a key.
inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nidle 1\n";
}

inline std::string Set(const std::string& name, const std::string& value) {
  return "set " + name + " " + value + "\n";
}

// A field of hero p's record; SetHero for hero 1.
inline std::string SetPlayer(int p, const std::string& field, const std::string& value) {
  return Set("Players[" + std::to_string(p) + "]." + field, value);
}

inline std::string SetHero(const std::string& field, const std::string& value) {
  return SetPlayer(1, field, value);
}

// From the title to the first "ist an der Reihe." of a new game with these heroes. The seed
// decides the races and every roll after them. A name of the full length ends its entry by itself.
inline std::string NewGame(int seed, const std::vector<std::string>& names = {"Hans"}) {
  std::string script = "seed " + std::to_string(seed) + "\n" + Key("Space") + Key("n") +
                       Key(std::to_string(names.size()));
  for (const std::string& name : names) {
    script += "text " + name + "\n";
    if (static_cast<int>(pc::Cp437(name).size()) < MaxNameLength) script += Key("Enter");
    script += Key("Space");
  }
  return script;
}

}  // namespace game_script
