// Game strings as the trace and the state dump write them.
#include "frontends/shared/quoted.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace frontend {

namespace {

std::string Hex(uint8_t byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  return std::string{'\\', 'x', digits[byte >> 4], digits[byte & 15]};
}

bool IsControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

// Each code page 437 character as the quoted text writes it, escape included.
std::array<std::string, 256> QuotedCharacters() {
  std::array<std::string, 256> characters;
  for (int c = 0; c < 256; ++c) {
    const char cp437 = static_cast<char>(c);
    const std::string utf8 = pc::Utf8(std::string_view(&cp437, 1));
    if (cp437 == '"' || cp437 == '\\') {
      characters[c] = std::string{'\\', cp437};
    } else {
      characters[c] = Printable(utf8);
    }
  }
  return characters;
}

// The length of the UTF-8 character at the start of `text` and its code; 0 when it is none.
size_t Utf8Character(std::string_view text, uint32_t& code) {
  const auto lead = static_cast<uint8_t>(text[0]);
  const size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
  if (length == 0 || length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Overlong forms are no characters either.
  constexpr uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  return code < least[length] || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view utf8) {
  std::string printable;
  while (!utf8.empty()) {
    uint32_t code = 0;
    const size_t length = Utf8Character(utf8, code);
    if (length == 0 || IsControl(code)) {
      for (size_t i = 0; i < std::max<size_t>(length, 1); ++i) {
        printable += Hex(static_cast<uint8_t>(utf8[i]));
      }
    } else {
      printable += utf8.substr(0, length);
    }
    utf8.remove_prefix(std::max<size_t>(length, 1));
  }
  return printable;
}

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
