// The window's command line: where saved games go, the recording, the seed, help and version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace window {

struct CommandLine {
  std::string SavesFolder;          // --dir DIR, or the user's data folder with --data-folder
  bool MakeSavesFolder = false;     // the data folder is made when missing
  std::string Recording;            // --record FILE
  std::optional<uint32_t> Seed;     // --seed N: the same game again
  bool KeyBar = true;               // --no-key-bar turns the bar of keys off
  std::vector<int> ComputerHeroes;  // --computer 2,4: the heroes the computer plays
  unsigned ComputerPace = 250;      // --computer-pace MS: between the computer's keys
  bool Help = false, Version = false;
  std::string Error;  // why the line cannot be followed
};

// The user's data folder for the game: $XDG_DATA_HOME/runenpfad, else ~/.local/share/runenpfad;
// nothing when neither names a folder (HOME empty or relative).
std::optional<std::filesystem::path> UserDataFolder();

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const WindowUsage;

// Where the pictures are looked for, in this order: the current folder, the executable's folder,
// and share/runenpfad beside its bin folder (an installed game).
std::vector<std::filesystem::path> PictureFolders(const std::filesystem::path& executable);

// The first of those folders that holds the title picture; nothing when none does.
std::optional<std::filesystem::path> PictureFolder(const std::filesystem::path& executable);

}  // namespace window
