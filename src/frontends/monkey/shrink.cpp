// Shrinking a failing script: runs of lines are removed, halving their length each round.
#include "frontends/monkey/shrink.h"

namespace monkey {

std::vector<std::string> Shrink(
    std::vector<std::string> lines, const std::string& rule,
    const std::function<std::string(const std::vector<std::string>&)>& violation, int tries) {
  // Nine lines give runs of 4, 2 and 1; a single line gives 0 and comes back untried.
  for (size_t run = lines.size() / 2; run >= 1 && tries > 0; run /= 2) {
    for (size_t start = 1; start < lines.size() && tries > 0;) {
      std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<long>(start));
      const size_t end = std::min(lines.size(), start + run);
      shorter.insert(shorter.end(), lines.begin() + static_cast<long>(end), lines.end());
      --tries;
      if (violation(shorter) == rule) {
        // start stays, as the lines after the removed run have moved up to it. Breaking another
        // rule counts as not failing, and the run is kept.
        lines = std::move(shorter);
      } else {
        start = end;
      }
    }
  }
  return lines;
}

}  // namespace monkey
