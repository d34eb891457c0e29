// random-game-script SEED EVENTS: writes the replay script of a long random game of four heroes.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "random_game.h"

namespace {
bool ReadNumber(std::string_view text, unsigned& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 0, events = 0;
  if (argc != 3 || !ReadNumber(argv[1], seed) || !ReadNumber(argv[2], events)) {
    std::fprintf(stderr, "usage: random-game-script SEED EVENTS\n");
    return 2;
  }
  const std::string script = RandomGameScript(seed, static_cast<int>(events));
  return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() ? 0 : 1;
}
