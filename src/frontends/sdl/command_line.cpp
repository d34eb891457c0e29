// The window's command line: where saved games go, the recording, the seed, help and version.
#include "frontends/sdl/command_line.h"

#include <charconv>
#include <cstdlib>

#include "frontends/shared/command_line.h"
#include "frontends/shared/picture_folder.h"
#include "screen/picture_numbers.h"

namespace window {

namespace {
// Turns the window's arguments into one CommandLine record and finds the folders for saved games
// and pictures. ParseCommandLine walks the arguments once and stops at the first one it cannot
// follow, leaving the reason in Error, so a caller has to look at Error before using the other
// fields. It asks UserDataFolder for a path only when --data-folder is given. PictureFolder takes
// its candidates from PictureFolders and keeps their order, so an earlier folder wins.
constexpr unsigned LongestComputerPace = 60000;
}  // namespace

// The default of 250 and the seed range are typed into this text by hand, so a change to
// CommandLine::ComputerPace or to the type of the seed has to be repeated here.
const char* const WindowUsage =
    "usage: runenpfad [--dir DIR | --data-folder] [--record FILE] [--seed N] [--no-key-bar]\n"
    "                 [--computer P,P,...] [--computer-pace MS] [--help] [--version]\n"
    "  --dir DIR      keep saved games (A.sav to E.sav) and screenshots in DIR\n"
    "                 (default: the current folder)\n"
    "  --data-folder  keep them in $XDG_DATA_HOME/runenpfad (~/.local/share/runenpfad),\n"
    "                 made when missing; the desktop entry starts the game so\n"
    "  --record FILE  write the session as a script for runenpfad-replay, with its seed\n"
    "                 and the saved games it starts with\n"
    "  --seed N       the game's dice from seed N (0 to 4294967295): the same game again\n"
    "  --no-key-bar   no bar of keys below the picture\n"
    "  --computer P,P,...  the computer plays these heroes (1 to 4), e.g. --computer 2,4\n"
    "  --computer-pace MS  milliseconds between the computer's keys (default 250)\n"
    "  --help         this text\n"
    "  --version      the version of the game\n"
    "Keys of the game:\n"
    "  Ctrl+S save, Ctrl+L load, R rest, A character sheet, Z spells, G walk (then the\n"
    "  arrow keys), W end the turn; in a fight K attack, Z combat spell, F flee; at a\n"
    "  toll field K fight, H pay, F go back; J yes, N no; Esc back out of a list\n"
    "Keys of the window:\n"
    "  F1            help (any key closes it)\n"
    "  F2            at the command prompt: the hero on turn to the computer, or back\n"
    "  Space, Tab    held: the game's pauses run four times as fast\n"
    "  F11, Alt+Enter  full screen and back\n"
    "  F12           square pixels instead of the 4:3 picture\n"
    "  Print Screen  a screenshot as the window shows it (runenpfad-NNN.png beside the\n"
    "                saved games)\n"
    "A click counts only where the game's own pointer is drawn under yours.\n";

std::optional<std::filesystem::path> UserDataFolder() {
  // An empty variable fails the test for a leading slash just as a relative path does, and HOME is
  // tried next. With XDG_DATA_HOME set to /data the result is /data/runenpfad.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative path here.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "runenpfad";
  const char* home = std::getenv("HOME");
  // Without a home the saves would land in whatever folder the game was started from.
  if (!home || home[0] != '/') return std::nullopt;
  return std::filesystem::path(home) / ".local/share/runenpfad";
}

// The program's own name must not be among the arguments, since it would be refused as unknown.
// Asking for help or the version does not end the loop, so a bad argument after --help still sets
// Error. Apart from the saves folder, an option given twice keeps its last value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool folderGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Every option that reads arguments[++i] below must be listed here, because this check is what
    // keeps that index inside the vector.
    const bool takesValue = argument == "--dir" || argument == "--record" || argument == "--seed" ||
                            argument == "--computer" || argument == "--computer-pace";
    // Only a missing or empty value is refused. A following option is taken as the value, so
    // "--dir --help" names a folder called --help.
    if (takesValue && (i + 1 == arguments.size() || arguments[i + 1].empty())) {
      line.Error = argument + " needs a value";
      return line;
    }
    // Both options write SavesFolder, so a second one is an error in either order instead of
    // silently replacing the first.
    if ((argument == "--dir" || argument == "--data-folder") && folderGiven) {
      line.Error = "give the saves folder once";
      return line;
    }
    if (argument == "--dir") {
      line.SavesFolder = arguments[++i];
      folderGiven = true;
    } else if (argument == "--data-folder") {
      const std::optional<std::filesystem::path> folder = UserDataFolder();
      if (!folder) {
        line.Error =
            "--data-folder: neither XDG_DATA_HOME nor HOME names a folder (give --dir DIR)";
        return line;
      }
      line.SavesFolder = folder->string();
      // The folder is not created here; the flag leaves that to the caller, so parsing changes
      // nothing on the disk.
      line.MakeSavesFolder = true;
      folderGiven = true;
    } else if (argument == "--record") {
      line.Recording = arguments[++i];
    } else if (argument == "--seed") {
      const std::string& value = arguments[++i];
      uint32_t seed = 0;
      const char* end = value.data() + value.size();
      const auto [stop, error] = std::from_chars(value.data(), end, seed);
      // from_chars accepts no blank or plus sign and, for an unsigned type, no minus. "12x" stops
      // at the x, so stop differs from end, and 4294967296 comes back as out of range.
      if (error != std::errc() || stop != end) {
        line.Error = "--seed takes a number from 0 to 4294967295, not \"" + value + "\"";
        return line;
      }
      line.Seed = seed;
    } else if (argument == "--computer") {
      const std::string& value = arguments[++i];
      const auto heroes = frontend::ComputerHeroesOf(value);
      if (!heroes) {
        line.Error = "--computer takes heroes 1 to 4 with commas between, not \"" + value + "\"";
        return line;
      }
      line.ComputerHeroes = *heroes;
    } else if (argument == "--computer-pace") {
      const std::string& value = arguments[++i];
      unsigned pace = 0;
      const char* end = value.data() + value.size();
      const auto [stop, error] = std::from_chars(value.data(), end, pace);
      // The limit itself is allowed, and so is 0. The message spells out 60000, so it has to
      // change together with LongestComputerPace.
      if (error != std::errc() || stop != end || pace > LongestComputerPace) {
        line.Error = "--computer-pace takes milliseconds from 0 to 60000, not \"" + value + "\"";
        return line;
      }
      line.ComputerPace = pace;
    } else if (argument == "--no-key-bar") {
      line.KeyBar = false;
    } else if (argument == "--help") {
      line.Help = true;
    } else if (argument == "--version") {
      line.Version = true;
    } else {
      line.Error = "unknown argument \"" + argument + "\"";
      return line;
    }
  }
  return line;
}

std::vector<std::filesystem::path> PictureFolders(const std::filesystem::path& executable) {
  // With an error code current_path does not throw; on failure it gives an empty path, and a
  // picture name joined to that is still looked up relative to the current folder.
  std::error_code error;
  std::vector<std::filesystem::path> folders = {std::filesystem::current_path(error)};
  for (const auto& folder : frontend::PictureFoldersOf(executable)) folders.push_back(folder);
  return folders;
}

std::optional<std::filesystem::path> PictureFolder(const std::filesystem::path& executable) {
  for (const std::filesystem::path& folder : PictureFolders(executable)) {
    std::error_code error;
    // The error code overload answers false where a folder cannot be examined, so the search moves
    // on to the next one instead of throwing.
    if (std::filesystem::exists(folder / PictureFileName(TitlePicture), error)) return folder;
  }
  return std::nullopt;
}

}  // namespace window
