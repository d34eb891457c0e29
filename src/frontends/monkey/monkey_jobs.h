// The monkey's whole run: sessions of many seeds until the inputs are used, shared out over jobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct MonkeyTotals {
  uint64_t Inputs = 0;
  uint64_t Sessions = 0;
  uint64_t Violations = 0;
  std::string Rule;                   // the rule broken by the shortest failing script
  std::vector<std::string> Shortest;  // that script; empty without violations
};

// Plays sessions with the seeds seed, seed + 1, ... until `inputs` inputs are used, in `jobs`
// processes of their own, each in a fresh temporary folder. With saved games (the bytes of slot
// files), each session starts by loading the next of them.
MonkeyTotals RunMonkey(uint32_t seed, uint64_t inputs, int jobs,
                       const std::vector<std::string>& savedGames = {});

// The rule a script breaks, played in a fresh temporary folder; empty when it keeps them all.
std::string CheckScriptAlone(const std::vector<std::string>& lines);

}  // namespace monkey
