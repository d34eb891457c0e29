// The window's command line: where saved games go, the recording, help and version.
#include "frontends/sdl/command_line.h"

#include <cstdlib>

#include "frontends/shared/picture_folder.h"

namespace window {

const char* const WindowUsage =
    "usage: runenpfad [--dir DIR | --data-folder] [--record FILE] [--help] [--version]\n"
    "  --dir DIR      keep saved games (A.sav to E.sav) and screenshots in DIR\n"
    "                 (default: the current folder)\n"
    "  --data-folder  keep them in $XDG_DATA_HOME/runenpfad (~/.local/share/runenpfad),\n"
    "                 made when missing; the desktop entry starts the game so\n"
    "  --record FILE  write the session as a script for runenpfad-replay\n"
    "  --help         this text\n"
    "  --version      the version of the game\n"
    "In the window: F11 or Alt+Enter full screen, F12 square pixels, Print Screen a\n"
    "screenshot (runenpfad-NNN.png beside the saved games).\n";

std::filesystem::path UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative path here.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "runenpfad";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && home[0] ? home : ".") / ".local/share/runenpfad";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool folderGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool takesValue = argument == "--dir" || argument == "--record";
    if (takesValue && (i + 1 == arguments.size() || arguments[i + 1].empty())) {
      line.Error = argument + " needs a value";
      return line;
    }
    if ((argument == "--dir" || argument == "--data-folder") && folderGiven) {
      line.Error = "give the saves folder once";
      return line;
    }
    if (argument == "--dir") {
      line.SavesFolder = arguments[++i];
      folderGiven = true;
    } else if (argument == "--data-folder") {
      line.SavesFolder = UserDataFolder().string();
      line.MakeSavesFolder = true;
      folderGiven = true;
    } else if (argument == "--record") {
      line.Recording = arguments[++i];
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

std::filesystem::path PictureFolder(const std::filesystem::path& executable) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists("bild14.pcx", error)) return fs::current_path(error);
  return frontend::PicturesOf(executable);
}

}  // namespace window
