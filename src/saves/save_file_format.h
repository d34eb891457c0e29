// The lines of a slot file: a game written as text and read back, refusing damaged files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "saves/stored_game.h"

// The file's bytes: code page 437, one value a line, every line ended by CR LF.
std::string FormatSaveFile(const StoredGame& game);

// The game a file holds, or nothing when the file is short, holds a non-number where a number
// belongs, or holds a value that its field cannot take or that the board does not have (a
// deviation, see docs/deviations.md).
std::optional<StoredGame> ParseSaveFile(std::string_view bytes);
