// A saved game inside a replay script: "slot X N" and the N lines of the slot's file as they stand.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

// The block for slot `letter` with the file's bytes (code page 437): its lines in UTF-8, each
// without its line end; a last line without one counts as a line.
std::string SlotBlock(char letter, std::string_view bytes);

}  // namespace frontend
