// The monkey's whole run: a process per job, each playing its share of the seeds in a folder of
// its own, the totals and the shortest failing script sent back as its result.
#include "frontends/monkey/monkey_jobs.h"

#include <sstream>

#include "frontends/monkey/job_processes.h"
#include "frontends/monkey/monkey_session.h"
#include "frontends/monkey/shrink.h"

namespace monkey {

namespace {

// Failing sessions beyond these are counted but not shrunk, which takes many replays each.
constexpr int ShrunkPerJob = 3;
constexpr int ShrinkTries = 3000;

void KeepShorter(MonkeyTotals& totals, const std::string& rule,
                 const std::vector<std::string>& script) {
  if (totals.Shortest.empty() || script.size() < totals.Shortest.size()) {
    totals.Rule = rule;
    totals.Shortest = script;
  }
}

// Seeds seed + job, seed + job + jobs, ... until this job's share of the inputs is used. Session n
// starts from saved game n of the list, round and round, when there is a list.
MonkeyTotals RunJob(uint32_t seed, uint64_t inputs, int job, int jobs,
                    const std::vector<std::string>& savedGames) {
  const ScratchFolders folders;
  const auto violation = [&folders](const std::vector<std::string>& lines) {
    return CheckScript(lines, folders.Pictures());
  };
  MonkeyTotals totals;
  int shrunk = 0;
  for (uint32_t next = seed + static_cast<uint32_t>(job); totals.Inputs < inputs;
       next += static_cast<uint32_t>(jobs)) {
    const std::string* savedGame =
        savedGames.empty() ? nullptr : &savedGames[(next - seed) % savedGames.size()];
    const SessionResult session =
        PlayRandomSession(next, inputs - totals.Inputs, folders.Pictures(), savedGame);
    totals.Inputs += session.Inputs;
    ++totals.Sessions;
    if (session.Violation.empty()) continue;
    ++totals.Violations;
    if (shrunk++ >= ShrunkPerJob) continue;
    KeepShorter(totals, session.Violation,
                Shrink(session.Script, session.Violation, violation, ShrinkTries));
  }
  return totals;
}

// The totals as lines: the three counts, the rule, the script's lines.
std::string Written(const MonkeyTotals& totals) {
  std::string text = std::to_string(totals.Inputs) + " " + std::to_string(totals.Sessions) + " " +
                     std::to_string(totals.Violations) + "\n" + totals.Rule + "\n";
  for (const std::string& line : totals.Shortest) text += line + "\n";
  return text;
}

MonkeyTotals Read(const std::string& text) {
  std::istringstream in(text);
  MonkeyTotals totals;
  in >> totals.Inputs >> totals.Sessions >> totals.Violations;
  in.ignore(1);
  std::getline(in, totals.Rule);
  for (std::string line; std::getline(in, line);) totals.Shortest.push_back(line);
  return totals;
}

}  // namespace

std::string CheckScriptAlone(const std::vector<std::string>& lines) {
  const ScratchFolders folders;
  return CheckScript(lines, folders.Pictures());
}

MonkeyTotals RunMonkey(uint32_t seed, uint64_t inputs, int jobs,
                       const std::vector<std::string>& savedGames) {
  if (jobs <= 1) return RunJob(seed, inputs, 0, 1, savedGames);
  const auto parts = RunInProcesses(
      jobs,
      [&](int job) {
        const uint64_t share = inputs / jobs + (static_cast<uint64_t>(job) < inputs % jobs ? 1 : 0);
        return Written(RunJob(seed, share, job, jobs, savedGames));
      },
      "runenpfad-monkey");
  MonkeyTotals totals;
  for (const std::string& text : parts) {
    const MonkeyTotals part = Read(text);
    totals.Inputs += part.Inputs;
    totals.Sessions += part.Sessions;
    totals.Violations += part.Violations;
    if (!part.Shortest.empty()) KeepShorter(totals, part.Rule, part.Shortest);
  }
  return totals;
}

}  // namespace monkey
