// main() of the window: the game on an SDL window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/sdl/command_line.h"
#include "frontends/sdl/window_host.h"
#include "platform/host.h"
#include "turn/start_up.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const window::CommandLine line =
      window::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.Error.empty()) {
    std::fprintf(stderr, "runenpfad: %s\n%s", line.Error.c_str(), window::WindowUsage);
    return 1;
  }
  if (line.Help) {
    std::fputs(window::WindowUsage, stdout);
    return 0;
  }
  if (line.Version) {
    std::printf("runenpfad %s\n", RUNENPFAD_VERSION);
    return 0;
  }
  try {
    const fs::path pictures = window::PictureFolder(fs::read_symlink("/proc/self/exe"));
    // The recording's path counts from where the game was started, not from its saves folder.
    std::ofstream recording;
    if (!line.Recording.empty()) {
      recording.open(line.Recording, std::ios::binary | std::ios::trunc);
      if (!recording) throw std::runtime_error("cannot write " + line.Recording);
    }
    if (!line.SavesFolder.empty()) {
      if (line.MakeSavesFolder) fs::create_directories(line.SavesFolder);
      fs::current_path(line.SavesFolder);
    }
    window::WindowSettings settings;
    settings.Recording = line.Recording.empty() ? nullptr : &recording;
    settings.IconFile = (pictures / "runenpfad.png").string();
    int exitCode = 0;
    {
      window::WindowHost host(std::move(settings));
      pc::SetHost(&host);
      try {
        exitCode = RunGame(pictures.string());
      } catch (const pc::PowerOff& off) {
        exitCode = off.ExitCode;
      }
      pc::SetHost(nullptr);
    }
    return exitCode;
  } catch (const std::exception& error) {
    // The rules know no internal error; one (out of memory, say) ends the program with its
    // reason instead of an abort (docs/deviations.md).
    pc::SetHost(nullptr);
    std::fprintf(stderr, "runenpfad: %s\n", error.what());
    return 1;
  }
}
