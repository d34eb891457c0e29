// One session of the monkey: a new game from a seed, played with random input and checked after
// every input; and the check of a script alone, for shrinking and for reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct SessionResult {
  size_t Inputs = 0;
  std::string Violation;            // the broken rule; empty when the session kept every rule
  std::vector<std::string> Script;  // the lines played, starting with the seed
};

// Plays at most `budget` random inputs from the seed. The current folder is the game's, emptied of
// slot files first; pictures come from pictureDir. With a saved game, the session brings it as
// slot A and loads it at the start.
SessionResult PlayRandomSession(uint32_t seed, size_t budget, const std::string& pictureDir,
                                const std::string* savedGame = nullptr);

// Plays the lines of a script from an emptied folder as above and gives the rule it breaks, or "".
std::string CheckScript(const std::vector<std::string>& lines, const std::string& pictureDir);

}  // namespace monkey
