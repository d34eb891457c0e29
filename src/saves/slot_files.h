// The five slot files A.sav to E.sav in a folder: which exist, reading one, replacing one safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char FirstSlot = 'A';
inline constexpr char LastSlot = 'E';

// The letters of the slots whose files exist in folder, each once, in ascending order.
std::string FoundSlots(const std::filesystem::path& folder);

// The bytes of a slot's file, or nothing when it cannot be read or is no regular file.
std::optional<std::string> ReadSlotFile(const std::filesystem::path& folder, char slot);

// Makes bytes the content of a slot's file. They go to a new temporary file of this save's own
// beside it first, reach the disk, and only then take the slot's name, so that the slot holds
// either its old game or a new one whole whatever happens, also with two programs saving into it
// at once (a deviation, see docs/deviations.md). False when that failed; the slot's old file is
// then untouched.
bool WriteSlotFile(const std::filesystem::path& folder, char slot, std::string_view bytes);
