// Many self-play games shared out over jobs, and what they add up to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/item_catalogue.h"

namespace selfplay {

struct SelfPlayTotals {
  uint64_t Games = 0;
  uint64_t Won = 0;
  uint64_t Violations = 0;
  uint64_t Stalled = 0;
  uint64_t Inputs = 0;
  std::vector<uint64_t> Cycles;  // of every game
  // Balance: games and victories by race (every hero in a game counts as playing it), and the
  // winner's turns by the number of heroes.
  std::array<uint64_t, RaceCount + 1> RacePlayed{};
  std::array<uint64_t, RaceCount + 1> RaceWon{};
  std::array<std::vector<uint64_t>, MaxPlayers + 1> TurnsToWin{};
  std::string Failure;                    // what went wrong in the first failed game
  std::vector<std::string> FailedScript;  // its script; empty when every game was won
};

// Games 0..games-1 with the seeds seed, seed + 1, ...; `players` computer heroes each, or 1 to
// 4 drawn by the seed when 0.
SelfPlayTotals RunSelfPlay(uint32_t seed, uint64_t games, int players, int jobs);

// The median of the numbers, 0 for none.
uint64_t Median(std::vector<uint64_t> numbers);

}  // namespace selfplay
