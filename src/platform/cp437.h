// Conversion between UTF-8 (source literals, traces, logs) and code page 437 (screen and files).
#pragma once

#include <string>
#include <string_view>

namespace pc {

// Characters without a code page 437 form become '?'.
std::string Cp437(std::string_view utf8);
std::string Utf8(std::string_view cp437);

}  // namespace pc
