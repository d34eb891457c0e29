// Where an executable of the game finds its pictures.
#pragma once

#include <filesystem>
#include <vector>

namespace frontend {

// The picture that tells a folder of the game's pictures: the title.
inline constexpr const char* TitlePicture = "bild14.pcx";

// Beside the executable in a build; in an installed game, share/runenpfad beside its bin folder.
inline std::vector<std::filesystem::path> PictureFoldersOf(
    const std::filesystem::path& executable) {
  const std::filesystem::path beside = executable.parent_path();
  return {beside, beside.parent_path() / "share" / "runenpfad"};
}

// The first of those that holds the title picture; beside the executable when none does.
inline std::filesystem::path PicturesOf(const std::filesystem::path& executable) {
  const std::vector<std::filesystem::path> folders = PictureFoldersOf(executable);
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    if (std::filesystem::exists(folder / TitlePicture, error)) return folder;
  }
  return folders.front();
}

}  // namespace frontend
