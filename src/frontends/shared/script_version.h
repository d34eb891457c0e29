// The version of the replay script that the window records and the replay plays.
#pragma once

namespace frontend {

// A script says it in its first line, "version 1"; a script without that line is version 1.
inline constexpr int ScriptVersion = 1;

}  // namespace frontend
