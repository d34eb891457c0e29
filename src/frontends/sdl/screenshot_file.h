// The screenshot key's picture: runenpfad-NNN.png in the saves folder.
#pragma once

#include <filesystem>
#include <optional>

namespace window {

// The first runenpfad-NNN.png (001 to 999) not yet in the folder.
std::optional<std::filesystem::path> FreeScreenshotName(const std::filesystem::path& folder);

// Writes what the screen shows to the first free name and says where on standard output; a
// failure is reported on standard error and the game goes on.
void SaveScreenshot(const std::filesystem::path& folder);

}  // namespace window
