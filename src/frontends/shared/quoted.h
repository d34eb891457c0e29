// Game strings as the trace and the state dump write them.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

// The code page 437 string in UTF-8 between double quotes, with a backslash before " and \, and a
// control character written as \xNN (ESC as \x1B), so that no terminal takes it as a command.
std::string Quoted(std::string_view cp437);
// The same, appended to `to`.
void AppendQuoted(std::string& to, std::string_view cp437);

// A UTF-8 text as it may reach a terminal: every control character (C0, DEL, C1) and every byte
// that is no part of a UTF-8 character as \xNN; all else as it is.
std::string Printable(std::string_view utf8);

}  // namespace frontend
