// Typed text from the host's keyboard layout, as the code page 437 characters a PC keyboard gives.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace frontend {

// A character the PC cannot type (one without a code page 437 form, such as the euro sign) is
// dropped rather than typed as the converter's '?'.
inline std::string TypedCharacters(std::string_view utf8) {
  std::string typed;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = utf8[i];
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view character = utf8.substr(i, length);
    const std::string converted = pc::Cp437(character);
    if (converted != "?" || character == "?") typed += converted;
    i += length;
  }
  return typed;
}

}  // namespace frontend
