// main() of the window: the game on an SDL window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/sdl/command_line.h"
#include "frontends/sdl/window_host.h"
#include "frontends/shared/command_line.h"
#include "frontends/shared/picture_folder.h"
#include "frontends/shared/run_ending.h"
#include "platform/host.h"
#include "screen/picture_numbers.h"
#include "turn/start_up.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const window::CommandLine line =
      window::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  const char* const program = "runenpfad";
  if (!line.Error.empty()) return frontend::UsageError(program, line.Error, window::WindowUsage);
  if (line.Help) {
    std::fputs(window::WindowUsage, stdout);
    return 0;
  }
  if (line.Version) {
    std::printf("runenpfad %s\n", RUNENPFAD_VERSION);
    return 0;
  }
  try {
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    const std::optional<fs::path> found = window::PictureFolder(executable);
    if (!found) {
      // Without its pictures the game would be a black window; one picture missing later is
      // left to the game, as its rules say.
      std::string folders;
      for (const fs::path& folder : window::PictureFolders(executable)) {
        folders += "\n  " + folder.string();
      }
      std::fprintf(stderr, "%s: the pictures are missing: %s is in none of these folders:%s\n",
                   program, PictureFileName(TitlePicture).c_str(), folders.c_str());
      return frontend::ExitFailed;
    }
    const fs::path& pictures = *found;
    // The recording's path counts from where the game was started, not from its saves folder.
    const std::string recordingPath =
        line.Recording.empty() ? "" : fs::absolute(line.Recording).string();
    if (!line.SavesFolder.empty()) {
      if (line.MakeSavesFolder) fs::create_directories(line.SavesFolder);
      const std::string problem = frontend::EnterFolder(line.SavesFolder);
      if (!problem.empty()) {
        const std::string option = line.MakeSavesFolder ? "--data-folder: " : "--dir: ";
        return frontend::UsageError(program, option + problem, window::WindowUsage);
      }
    }
    std::ofstream recording;
    if (!recordingPath.empty()) {
      recording.open(recordingPath, std::ios::binary | std::ios::trunc);
      if (!recording) throw std::runtime_error("cannot write " + line.Recording);
    }
    window::WindowSettings settings;
    settings.Recording = line.Recording.empty() ? nullptr : &recording;
    settings.IconFile = (pictures / "runenpfad.png").string();
    settings.Seed = line.Seed;
    settings.KeyBar = line.KeyBar;
    settings.ComputerHeroes = line.ComputerHeroes;
    settings.ComputerPace = line.ComputerPace;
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
      // The rules print their own text and end with 0; a launcher learns why here
      // (docs/deviations.md).
      if (!host.GraphicsFailure().empty()) {
        std::fprintf(stderr, "%s: the graphics cannot start: %s\n", program,
                     host.GraphicsFailure().c_str());
      }
    }
    return exitCode;
  } catch (const std::exception& error) {
    // The rules know no internal error; one (out of memory, say) ends the program with its
    // reason instead of an abort (docs/deviations.md).
    pc::SetHost(nullptr);
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return frontend::ExitFailed;
  }
}
