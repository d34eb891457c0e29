// One whole game of computer heroes from the title to the victory, with the game's rules checked
// after every input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace selfplay {

// A game that has not ended after this many command cycles (command prompts answered) is stalled.
inline constexpr uint64_t MostCycles = 50000;

struct GameResult {
  bool Won = false;
  bool Stalled = false;
  std::string Violation;  // the rule broken, or what went wrong; empty when none
  uint64_t Cycles = 0;
  uint64_t Inputs = 0;
  int Heroes = 0;
  int WinnerRace = 0;               // 1..4, 0 without a winner
  uint64_t Rounds = 0;              // turns of the winner
  std::vector<std::string> Script;  // the replay script of the game
};

// The script of a new game of `heroes` computer heroes (1..4) with this seed.
std::vector<std::string> GameScript(uint32_t seed, int heroes);

// Plays the script; pictures come from pictureDir, the current folder is the game's.
GameResult PlayGame(const std::vector<std::string>& script, const std::string& pictureDir);

}  // namespace selfplay
