// Where an executable of the game finds its pictures.
#pragma once

#include <filesystem>
#include <vector>

#include "screen/picture_numbers.h"

namespace frontend {

// Beside the executable in a build; in an installed game, share/runenpfad beside its bin folder.
inline std::vector<std::filesystem::path> PictureFoldersOf(
    const std::filesystem::path& executable) {
  const std::filesystem::path beside = executable.parent_path();
  return {beside, beside.parent_path() / "share" / "runenpfad"};
}

// The first of those that holds the title picture, which tells a folder of the game's pictures;
// beside the executable when none does.
inline std::filesystem::path PicturesOf(const std::filesystem::path& executable) {
  const std::vector<std::filesystem::path> folders = PictureFoldersOf(executable);
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    if (std::filesystem::exists(folder / PictureFileName(TitlePicture), error)) return folder;
  }
  return folders.front();
}

}  // namespace frontend
