// main() of the window: the game on an SDL window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/start_up.h"
#include "frontends/sdl/window_host.h"
#include "platform/host.h"

namespace {

// The pictures lie in the current directory when it holds them, else beside the executable.
std::string PictureDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists("bild14.pcx", error)) return fs::current_path(error).string();
  return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

}  // namespace

int main() {
  int exitCode = 0;
  {
    window::WindowHost host;
    pc::SetHost(&host);
    try {
      exitCode = RunGame(PictureDir());
    } catch (const pc::PowerOff& off) {
      exitCode = off.ExitCode;
    } catch (const std::exception& error) {
      // The rules know no internal error; one (out of memory, say) ends the program with its
      // reason instead of an abort (docs/deviations.md).
      std::fprintf(stderr, "runenpfad: %s\n", error.what());
      exitCode = 1;
    }
    pc::SetHost(nullptr);
  }
  return exitCode;
}
