// Conversion between UTF-8 and code page 437, over the full table of the upper half.
#include "platform/cp437.h"

#include <array>
#include <cstdint>

namespace pc {

namespace {

// The Unicode code point of each character 128..255; the lower half is ASCII.
constexpr std::array<char32_t, 128> UpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

constexpr char Unknown = '?';

char ToCp437(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  for (size_t i = 0; i < UpperHalf.size(); ++i) {
    if (UpperHalf[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return Unknown;
}

// Decodes the UTF-8 sequence at text[pos] and moves pos past it; a malformed sequence yields
// nothing and moves pos past its first byte only.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& codePoint) {
  const auto lead = static_cast<uint8_t>(text[pos++]);
  int continuations;
  char32_t smallest;
  if (lead < 0x80) {
    codePoint = lead;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    continuations = 1, smallest = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    continuations = 2, smallest = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    continuations = 3, smallest = 0x10000, codePoint = lead & 0x07;
  } else {
    return false;
  }
  size_t next = pos;
  for (int i = 0; i < continuations; ++i, ++next) {
    if (next >= text.size()) return false;
    const auto byte = static_cast<uint8_t>(text[next]);
    if ((byte & 0xC0) != 0x80) return false;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Overlong forms would smuggle in ASCII control characters.
  if (codePoint < smallest || codePoint > 0x10FFFF) return false;
  pos = next;
  return true;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // The table holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

std::string Cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t codePoint;
    out += DecodeUtf8(utf8, pos, codePoint) ? ToCp437(codePoint) : Unknown;
  }
  return out;
}

std::string Utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (const char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    AppendUtf8(out, byte < 0x80 ? char32_t{byte} : UpperHalf[byte - 0x80]);
  }
  return out;
}

}  // namespace pc
