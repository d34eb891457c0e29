// Game strings as the trace and the state dump write them.
#include "frontends/shared/quoted.h"

#include <array>

#include "platform/cp437.h"

namespace frontend {

namespace {

// Each code page 437 character as the quoted text writes it, escape included.
std::array<std::string, 256> QuotedCharacters() {
  std::array<std::string, 256> characters;
  for (int c = 0; c < 256; ++c) {
    const char cp437 = static_cast<char>(c);
    characters[c] = cp437 == '"' || cp437 == '\\' ? std::string{'\\', cp437}
                                                  : pc::Utf8(std::string_view(&cp437, 1));
  }
  return characters;
}

}  // namespace

void AppendQuoted(std::string& to, std::string_view cp437) {
  // The trace quotes every text the game draws.
  static const std::array<std::string, 256> characters = QuotedCharacters();
  to += '"';
  for (char c : cp437) to += characters[static_cast<uint8_t>(c)];
  to += '"';
}

std::string Quoted(std::string_view cp437) {
  std::string quoted;
  AppendQuoted(quoted, cp437);
  return quoted;
}

}  // namespace frontend
