// The command-line habits every executable of the game shares.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

// Says on standard error what was wrong with the command line, then how the program is called.
// Returns the exit code of a usage error.
int UsageError(std::string_view program, std::string_view problem, std::string_view usage);

// Makes the folder the current one. Returns what stands in the way in plain words ("no such
// folder: saves"), or nothing when it was entered.
std::string EnterFolder(const std::string& folder);

}  // namespace frontend
