// Game strings as the trace and the state dump write them.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

// The code page 437 string in UTF-8 between double quotes, with a backslash before " and \.
std::string Quoted(std::string_view cp437);
// The same, appended to `to`.
void AppendQuoted(std::string& to, std::string_view cp437);

}  // namespace frontend
