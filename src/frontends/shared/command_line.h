// The command-line habits every executable of the game shares.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// Says on standard error what was wrong with the command line, then how the program is called.
// Returns the exit code of a usage error.
int UsageError(std::string_view program, std::string_view problem, std::string_view usage);

// Makes the folder the current one. Returns what stands in the way in plain words ("no such
// folder: saves"), or nothing when it was entered.
std::string EnterFolder(const std::string& folder);

// The heroes the computer plays, as the window's --computer and the page's ?computer= give them:
// numbers 1 to 4 with commas between ("2,4"); nothing for any other text.
std::optional<std::vector<int>> ComputerHeroesOf(std::string_view text);

}  // namespace frontend
