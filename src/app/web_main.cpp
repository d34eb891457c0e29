// main() of the browser: the game on the page's canvas. The page passes the pictures' folder, the
// saves folder, the seed when its address asks for one (?seed=N, else empty) and the heroes the
// computer plays (?computer=2,4).
#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/shared/command_line.h"
#include "frontends/shared/run_ending.h"
#include "frontends/shared/time_of_day_seed.h"
#include "frontends/web/page_bridge.h"
#include "frontends/web/web_host.h"
#include "platform/host.h"
#include "turn/start_up.h"

namespace {

// A seed that is no whole number from 0 to 4294967295 is passed over for the time of day.
uint32_t SeedOf(int argc, char** argv) {
  if (argc < 4) return frontend::TimeOfDaySeed();
  const std::string_view text = argv[3];
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size()) return frontend::TimeOfDaySeed();
  return seed;
}

std::vector<int> ComputerHeroes(int argc, char** argv) {
  if (argc < 5) return {};
  return frontend::ComputerHeroesOf(argv[4]).value_or(std::vector<int>{});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("runenpfad: the page passes the pictures' folder and the saves folder\n", stderr);
    return frontend::ExitFailed;
  }
  // Emscripten's C library starts with a umask of 0777, so a file made with the mask in mind (a
  // save) would be readable by nobody, not even by the loader.
  ::umask(022);
  int exitCode = 0;
  web::WebHost host(SeedOf(argc, argv), ComputerHeroes(argc, argv));
  pc::SetHost(&host);
  try {
    const std::string problem = frontend::EnterFolder(argv[2]);
    if (!problem.empty()) throw std::runtime_error(problem);
    exitCode = RunGame(argv[1]);
  } catch (const pc::PowerOff& off) {
    exitCode = off.ExitCode;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "runenpfad: %s\n", error.what());
    exitCode = frontend::ExitFailed;
  }
  pc::SetHost(nullptr);
  WebGameEnded(exitCode);
  return exitCode;
}
