// Where an executable of the game finds its pictures.
#pragma once

#include <filesystem>

namespace frontend {

// Beside the executable in a build; in an installed game, share/runenpfad beside its bin folder.
inline std::filesystem::path PicturesOf(const std::filesystem::path& executable) {
  std::filesystem::path beside = executable.parent_path();
  std::filesystem::path installed = beside.parent_path() / "share" / "runenpfad";
  std::error_code error;
  if (!std::filesystem::exists(beside / "bild14.pcx", error) &&
      std::filesystem::exists(installed / "bild14.pcx", error)) {
    return installed;
  }
  return beside;
}

}  // namespace frontend
