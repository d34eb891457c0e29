// runenpfad-monkey: random sessions through the replay with the game's rules checked after every
// input; or the check of one script.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/monkey/monkey_jobs.h"
#include "frontends/shared/command_line.h"
#include "frontends/shared/run_ending.h"

namespace {

// Runs one of two jobs from the command line: replaying a single script and printing the rule it
// breaks, or playing random sessions from a seed and writing the shortest failing script to a
// file. The helpers read numbers, saved games and script lines, and throw on bad input; main turns
// invalid_argument into a usage error and any other exception into the failure code. Exit code 0
// means that no violation was found, 1 that one was.
const char Program[] = "runenpfad-monkey";
const char Usage[] =
    "usage: runenpfad-monkey --seed S --inputs N [--jobs J] [--out FILE] [--saves DIR]\n"
    "       runenpfad-monkey --check SCRIPT\n";

// Takes the text only if all of it is a decimal number from 0 to most. from_chars skips no spaces
// and takes no sign here, and it stops at the x of "12x", short of the end, so all of these throw.
uint64_t Number(const std::string& text, uint64_t most) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > most) {
    throw std::invalid_argument("not a number in range: " + text);
  }
  return value;
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The bytes of every file in the folder, in the order of their names.
std::vector<std::string> SavedGames(const std::string& folder) {
  // No folder named is a valid choice and gives no games; a folder that was named but holds no
  // regular file throws below.
  if (folder.empty()) return {};
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  // A directory is listed in no particular order, so without sorting the list could differ from
  // one machine to the next.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> games;
  games.reserve(paths.size());
  for (const auto& path : paths) games.push_back(Bytes(path));
  if (games.empty()) throw std::runtime_error("no saved games in " + folder);
  return games;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{{"--seed", ""},  {"--inputs", ""},
                                             {"--jobs", "1"}, {"--out", "monkey-failure.txt"},
                                             {"--check", ""}, {"--saves", ""}};
  // Options come in pairs: a name and its value.
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (!options.contains(name))
      return frontend::UsageError(Program, "unknown option " + name, Usage);
    // With "--seed 5 --jobs", argc is 4 and i reaches 3, so --jobs has no value to read.
    if (i + 1 == argc) return frontend::UsageError(Program, name + " needs a value", Usage);
    options[name] = argv[i + 1];
  }
  try {
    // A script to check wins over the options for random play, which are then ignored.
    if (!options["--check"].empty()) {
      const std::string rule = monkey::CheckScriptAlone(Lines(options["--check"]));
      std::cout << (rule.empty() ? "no violation" : "violation: " + rule) << "\n";
      return rule.empty() ? 0 : 1;
    }
    if (options["--seed"].empty() || options["--inputs"].empty()) {
      return frontend::UsageError(Program, "give --seed and --inputs, or --check", Usage);
    }
    // The jobs play in folders of their own.
    const std::filesystem::path out = std::filesystem::absolute(options["--out"]);
    const monkey::MonkeyTotals totals = monkey::RunMonkey(
        static_cast<uint32_t>(Number(options["--seed"], UINT32_MAX)),
        Number(options["--inputs"], UINT64_MAX), static_cast<int>(Number(options["--jobs"], 256)),
        SavedGames(options["--saves"]));
    std::cout << totals.Inputs << " inputs, " << totals.Sessions << " sessions, "
              << totals.Violations << " violations\n";
    if (totals.Violations == 0) return 0;
    // Opened only after a violation, so a run without one leaves an earlier failure file as it
    // was.
    std::ofstream file(out, std::ios::binary);
    for (const std::string& line : totals.Shortest) file << line << "\n";
    std::cout << "shortest failing script (" << totals.Shortest.size() << " lines, " << totals.Rule
              << "): " << out.string() << "\n";
    return 1;
  } catch (const std::invalid_argument& error) {
    return frontend::UsageError(Program, error.what(), Usage);
  } catch (const std::exception& error) {
    std::cerr << Program << ": " << error.what() << "\n";
    return frontend::ExitFailed;
  }
}
