// A saved game inside a replay script: "slot X N" and the N lines of the slot's file as they stand.
#include "frontends/shared/slot_block.h"

#include <vector>

#include "platform/cp437.h"

namespace frontend {

std::string SlotBlock(char letter, std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  std::string block = "slot " + std::string(1, letter) + " " + std::to_string(lines.size()) + "\n";
  for (std::string_view line : lines) block += pc::Utf8(line) + "\n";
  return block;
}

}  // namespace frontend
