// runenpfad-selfplay: whole games of computer heroes, the game's rules checked after every input.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "core/item_catalogue.h"
#include "frontends/selfplay/selfplay_run.h"

namespace {

// Plays a batch of games from a seed, prints the totals and, when a game was not won, writes its
// script to a file. main reads the options, Number checks their ranges, RunSelfPlay does the
// playing, and PrintBalance adds its tables on request. The exit code is 0 when every game was
// won, 1 when one was not, and 2 for a wrong command line or an exception.
const char Usage[] =
    "usage: runenpfad-selfplay --seed S --games N [--players K] [--jobs J] [--out FILE] "
    "[--balance]\n"
    "  K computer heroes a game (default 4; 0 draws 1 to 4 a game); a game not won writes its\n"
    "  replay script to FILE (default selfplay-failure.txt) and the exit code is 1.\n";

// Both bounds are inclusive: with 1 and 256, "0" and "257" throw while "1" and "256" pass. Text
// after the digits is refused too, since end must reach the end of the text.
uint64_t Number(const std::string& text, uint64_t least, uint64_t most) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
      value > most) {
    throw std::invalid_argument("not a number in range: " + text);
  }
  return value;
}

// Wins by race and the median turns of the winner by the number of heroes.
void PrintBalance(const selfplay::SelfPlayTotals& totals) {
  // Races are numbered from 1 and index the arrays directly. A race that no hero played prints 0.0
  // %, which avoids dividing zero by zero.
  for (int race = 1; race <= RaceCount; ++race) {
    const uint64_t played = totals.RacePlayed[race];
    std::printf(
        "race %d: %llu games, %llu won (%.1f %%)\n", race, static_cast<unsigned long long>(played),
        static_cast<unsigned long long>(totals.RaceWon[race]),
        played == 0
            ? 0.0
            : 100.0 * static_cast<double>(totals.RaceWon[race]) / static_cast<double>(played));
  }
  // Each list holds one entry for each game won with that many heroes, so its size is the number
  // of wins.
  for (int heroes = 1; heroes <= 4; ++heroes) {
    const auto& turns = totals.TurnsToWin[heroes];
    std::printf("%d heroes: %zu won, winner's turns median %llu\n", heroes, turns.size(),
                static_cast<unsigned long long>(selfplay::Median(turns)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{{"--seed", ""},
                                             {"--games", ""},
                                             {"--players", "4"},
                                             {"--jobs", "1"},
                                             {"--out", "selfplay-failure.txt"}};
  bool balance = false;
  // Goes one argument at a time, because --balance stands alone; an option with a value moves i
  // past that value itself.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help") {
      std::cout << Usage;
      return 0;
    }
    if (argument == "--balance") {
      balance = true;
      continue;
    }
    if (!options.contains(argument) || i + 1 == argc) {
      std::cerr << Usage;
      return 2;
    }
    options[argument] = argv[++i];
  }
  if (options["--seed"].empty() || options["--games"].empty()) {
    std::cerr << Usage;
    return 2;
  }
  try {
    // Made absolute before the games start, so the file's place doesn't depend on the working
    // folder at the end of the run.
    const std::filesystem::path out = std::filesystem::absolute(options["--out"]);
    const auto start = std::chrono::steady_clock::now();
    // The upper bounds keep the casts to narrower types from losing anything.
    const selfplay::SelfPlayTotals totals =
        selfplay::RunSelfPlay(static_cast<uint32_t>(Number(options["--seed"], 0, UINT32_MAX)),
                              Number(options["--games"], 1, UINT32_MAX),
                              static_cast<int>(Number(options["--players"], 0, 4)),
                              static_cast<int>(Number(options["--jobs"], 1, 256)));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // max_element returns the end iterator for an empty list, which must not be read, so no cycles
    // count as 0.
    const uint64_t most =
        totals.Cycles.empty() ? 0 : *std::max_element(totals.Cycles.begin(), totals.Cycles.end());
    std::printf(
        "selfplay: %llu games, %llu won, %llu violations, %llu stalled, cycles median %llu max "
        "%llu, %llu inputs, %.1f s\n",
        static_cast<unsigned long long>(totals.Games), static_cast<unsigned long long>(totals.Won),
        static_cast<unsigned long long>(totals.Violations),
        static_cast<unsigned long long>(totals.Stalled),
        static_cast<unsigned long long>(selfplay::Median(totals.Cycles)),
        static_cast<unsigned long long>(most), static_cast<unsigned long long>(totals.Inputs),
        seconds);
    if (balance) PrintBalance(totals);
    // Wins decide the result: 99 won out of 100 go on to write the script and return 1, whatever
    // kept the last one from being won.
    if (totals.Won == totals.Games) return 0;
    std::ofstream file(out, std::ios::binary);
    for (const std::string& line : totals.FailedScript) file << line << "\n";
    std::printf("a game not won (%s): %s\n", totals.Failure.c_str(), out.string().c_str());
    return 1;
  } catch (const std::exception& error) {
    // A number out of range lands here as well and gives 2, which keeps 1 for a game not won.
    std::cerr << "runenpfad-selfplay: " << error.what() << "\n";
    return 2;
  }
}
