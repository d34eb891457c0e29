// Shrinking a failing script to the fewest lines that still break the same rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace monkey {

// `violation(lines)` names the rule a script breaks, or is empty. Removes ever smaller runs of
// lines (never the first, the seed) while the same rule stays broken, trying at most `tries`
// scripts.
std::vector<std::string> Shrink(
    std::vector<std::string> lines, const std::string& rule,
    const std::function<std::string(const std::vector<std::string>&)>& violation, int tries);

}  // namespace monkey
