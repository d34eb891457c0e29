// The self-play games of each job in a scratch folder, the results sent back as lines.
#include "frontends/selfplay/selfplay_run.h"

#include <algorithm>
#include <sstream>

#include "frontends/monkey/job_processes.h"
#include "frontends/monkey/shrink.h"
#include "frontends/selfplay/selfplay_game.h"

namespace selfplay {

namespace {

// Splits a series of games over jobs and merges what they report. RunSelfPlay hands out job
// numbers, RunJob plays that job's share, and the totals travel as text from Written to Read
// before Add sums them. The text has no labels, so Written and Read must keep the same fields in
// the same order. CountRaces reads the global Players, so it must run right after its game, before
// another game or a shrinking replay replaces the records.
constexpr int ShrinkTries = 40;

// A fixed number is used as it is. For 0 the seed is multiplied with 32-bit wrap-around and its
// upper 16 bits taken, which keeps the int non-negative: seed 1 gives 40503, and with four players
// at most 40503 % 4 = 3, so 4 heroes. The same seed gives the same number again.
int HeroesOf(uint32_t seed, int players) {
  if (players != 0) return players;
  return 1 + static_cast<int>((seed * 2654435761u) >> 16) % MaxPlayers;
}

// The races of the heroes of a game, read after it from the records.
void CountRaces(SelfPlayTotals& totals, const GameResult& game) {
  // Heroes is 0 when the script did not parse, and then no race is counted.
  for (int p = 1; p <= game.Heroes && p <= MaxPlayers; ++p) {
    const int race = Players[p].Race;
    // A race outside 1..RaceCount is passed over, which keeps the index inside the array.
    if (race >= 1 && race <= RaceCount) ++totals.RacePlayed[race];
  }
  if (game.WinnerRace != 0) ++totals.RaceWon[game.WinnerRace];
  if (game.Won) totals.TurnsToWin[game.Heroes].push_back(game.Rounds);
}

SelfPlayTotals RunJob(uint32_t seed, uint64_t games, int players, int job, int jobs) {
  const monkey::ScratchFolders folders;
  SelfPlayTotals totals;
  // Jobs take turns through the game numbers: with 8 games and 3 jobs, job 1 plays games 1, 4 and
  // 7. No game is played by two jobs.
  for (uint64_t g = static_cast<uint64_t>(job); g < games; g += static_cast<uint64_t>(jobs)) {
    // The sum is cut to 32 bits, so seeds past the largest one go on from 0.
    const auto gameSeed = static_cast<uint32_t>(seed + g);
    const GameResult game =
        PlayGame(GameScript(gameSeed, HeroesOf(gameSeed, players)), folders.Pictures());
    ++totals.Games;
    totals.Inputs += game.Inputs;
    totals.Cycles.push_back(game.Cycles);
    CountRaces(totals, game);
    if (game.Won) {
      ++totals.Won;
      continue;
    }
    // One game can raise both counters, and a game that merely ended without a victory raises
    // neither.
    if (!game.Violation.empty()) ++totals.Violations;
    if (game.Stalled) ++totals.Stalled;
    // Only the job's first failure keeps its script, so the costly shrinking happens at most once
    // a job.
    if (!totals.FailedScript.empty()) continue;
    totals.Failure = game.Stalled ? "stalled" : game.Violation.empty() ? "not won" : game.Violation;
    // Only a broken rule can be shrunk: a shorter script must break the same one.
    totals.FailedScript = game.Violation.empty()
                              ? game.Script
                              : monkey::Shrink(
                                    game.Script, game.Violation,
                                    [&folders](const std::vector<std::string>& lines) {
                                      return PlayGame(lines, folders.Pictures()).Violation;
                                    },
                                    ShrinkTries);
  }
  return totals;
}

// The count goes first so the reader knows where the list ends: 5 and 9 become "2 5 9", an empty
// list "0".
void WriteNumbers(std::ostream& out, const std::vector<uint64_t>& numbers) {
  out << numbers.size();
  for (const uint64_t n : numbers) out << ' ' << n;
  out << '\n';
}

std::vector<uint64_t> ReadNumbers(std::istream& in) {
  size_t count = 0;
  in >> count;
  // If no count can be read it stays 0 and the list is empty.
  std::vector<uint64_t> numbers(count);
  for (uint64_t& n : numbers) in >> n;
  return numbers;
}

std::string Written(const SelfPlayTotals& totals) {
  std::ostringstream out;
  out << totals.Games << ' ' << totals.Won << ' ' << totals.Violations << ' ' << totals.Stalled
      << ' ' << totals.Inputs << '\n';
  WriteNumbers(out, totals.Cycles);
  for (int race = 1; race <= RaceCount; ++race)
    out << totals.RacePlayed[race] << ' ' << totals.RaceWon[race] << '\n';
  for (int heroes = 1; heroes <= MaxPlayers; ++heroes) WriteNumbers(out, totals.TurnsToWin[heroes]);
  // Written even when empty, so the script always starts on the line after it. The text must be a
  // single line, because Read takes what follows as script.
  out << totals.Failure << '\n';
  for (const std::string& line : totals.FailedScript) out << line << '\n';
  return out.str();
}

SelfPlayTotals Read(const std::string& text) {
  std::istringstream in(text);
  SelfPlayTotals totals;
  in >> totals.Games >> totals.Won >> totals.Violations >> totals.Stalled >> totals.Inputs;
  totals.Cycles = ReadNumbers(in);
  for (int race = 1; race <= RaceCount; ++race)
    in >> totals.RacePlayed[race] >> totals.RaceWon[race];
  for (int heroes = 1; heroes <= MaxPlayers; ++heroes) totals.TurnsToWin[heroes] = ReadNumbers(in);
  // Reading numbers stops before the line break. Without this skip, getline would return the empty
  // rest of that line as the failure.
  in.ignore(1);
  std::getline(in, totals.Failure);
  for (std::string line; std::getline(in, line);) totals.FailedScript.push_back(line);
  return totals;
}

void Add(SelfPlayTotals& totals, const SelfPlayTotals& part) {
  totals.Games += part.Games;
  totals.Won += part.Won;
  totals.Violations += part.Violations;
  totals.Stalled += part.Stalled;
  totals.Inputs += part.Inputs;
  totals.Cycles.insert(totals.Cycles.end(), part.Cycles.begin(), part.Cycles.end());
  for (int race = 1; race <= RaceCount; ++race) {
    totals.RacePlayed[race] += part.RacePlayed[race];
    totals.RaceWon[race] += part.RaceWon[race];
  }
  for (int heroes = 1; heroes <= MaxPlayers; ++heroes) {
    auto& turns = totals.TurnsToWin[heroes];
    turns.insert(turns.end(), part.TurnsToWin[heroes].begin(), part.TurnsToWin[heroes].end());
  }
  // Failure and script are taken together from the first part that has a script, so both describe
  // the same game.
  if (totals.FailedScript.empty() && !part.FailedScript.empty()) {
    totals.Failure = part.Failure;
    totals.FailedScript = part.FailedScript;
  }
}

}  // namespace

SelfPlayTotals RunSelfPlay(uint32_t seed, uint64_t games, int players, int jobs) {
  // No more jobs than games, and at least one: 3 games with 8 jobs run as 3, 0 games as one job
  // that plays nothing. This comes before the lambda, which uses jobs as its stride.
  jobs = static_cast<int>(std::clamp<uint64_t>(games, 1, std::max(1, jobs)));
  const auto parts = monkey::RunInProcesses(
      jobs, [&](int job) { return Written(RunJob(seed, games, players, job, jobs)); },
      "runenpfad-selfplay");
  SelfPlayTotals totals;
  for (const std::string& text : parts) Add(totals, Read(text));
  return totals;
}

// Works on its own copy, so the caller's order is kept. For an even count it returns the upper of
// the two middle numbers: 4, 1, 3, 2 gives 3.
uint64_t Median(std::vector<uint64_t> numbers) {
  if (numbers.empty()) return 0;
  const auto middle = numbers.begin() + static_cast<std::ptrdiff_t>(numbers.size() / 2);
  std::nth_element(numbers.begin(), middle, numbers.end());
  return *middle;
}

}  // namespace selfplay
