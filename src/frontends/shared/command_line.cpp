// The command-line habits every executable of the game shares.
#include "frontends/shared/command_line.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "frontends/shared/run_ending.h"

namespace frontend {

// Reports a bad command line, enters the game's folder and parses the list of computer heroes,
// each handing its outcome back to the caller.
int UsageError(std::string_view program, std::string_view problem, std::string_view usage) {
  std::cerr << program << ": " << problem << "\n" << usage;
  return ExitUsage;
}

std::string EnterFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  // With an error_code these calls return failures instead of throwing them.
  std::error_code error;
  if (!fs::exists(folder, error)) return "no such folder: " + folder;
  if (!fs::is_directory(folder, error)) return "not a folder: " + folder;
  fs::current_path(folder, error);
  if (error) return "cannot enter the folder " + folder + ": " + error.message();
  return "";
}

std::optional<std::vector<int>> ComputerHeroesOf(std::string_view text) {
  std::vector<int> heroes;
  for (size_t at = 0; at < text.size(); at += 2) {
    const bool hero = text[at] >= '1' && text[at] <= '4';
    // A digit must end the text or have a comma with more text behind it: "2,4" passes, "2," and
    // "24" do not. Repeated numbers are kept as given.
    const bool ends = at + 1 == text.size() || (text[at + 1] == ',' && at + 2 < text.size());
    if (!hero || !ends) return std::nullopt;
    heroes.push_back(text[at] - '0');
  }
  if (heroes.empty()) return std::nullopt;
  return heroes;
}

}  // namespace frontend
