// The window's command line: where saved games go, the recording, help and version.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace window {

struct CommandLine {
  std::string SavesFolder;       // --dir DIR, or the user's data folder with --data-folder
  bool MakeSavesFolder = false;  // the data folder is made when missing
  std::string Recording;         // --record FILE
  bool Help = false, Version = false;
  std::string Error;  // why the line cannot be followed
};

// The user's data folder for the game: $XDG_DATA_HOME/runenpfad, else ~/.local/share/runenpfad.
std::filesystem::path UserDataFolder();

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const WindowUsage;

// Where the pictures are: the current folder when it holds them, else where the executable's are.
std::filesystem::path PictureFolder(const std::filesystem::path& executable);

}  // namespace window
