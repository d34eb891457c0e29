// The screenshot key's picture, as the window shows it: runenpfad-NNN.png in the saves folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace window {

// The first runenpfad-NNN.png (001 to 999) not yet in the folder.
std::optional<std::filesystem::path> FreeScreenshotName(const std::filesystem::path& folder);

// The picture as the window shows it, sharp: 640x480 like an EGA monitor, or 640x350 with square
// pixels (aspectCorrection off); as the bytes of a PNG.
std::string WindowPicturePng(bool aspectCorrection);

// Writes that picture to the first free name and says where on standard output; a failure is
// reported on standard error and the game goes on.
void SaveScreenshot(const std::filesystem::path& folder, bool aspectCorrection);

}  // namespace window
