// The monkey's random input: keys the screen offers, keys of the game's commands, clicks on what
// was drawn, on the toolbar and on the arrow pad, and pauses; each as one line of a replay script.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace monkey {

class InputChooser {
 public:
  explicit InputChooser(uint32_t seed) : random_(seed) {}

  // A text the game drew (code page 437).
  void Saw(int x, int y, std::string_view cp437);
  // The next script line for a poll of this kind; clicks only where the game reads the mouse.
  std::string Next(pc::PollKind kind);

 private:
  struct Spot {
    int X, Y, Length;
  };

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Below(100) < percent; }
  // Whether the text's offer of this key is left out this time.
  bool Rare(std::string_view text, std::string_view key);
  std::string AnyKey();
  std::string Click();

  std::mt19937 random_;
  // The keys that the texts drawn after the last input but one name, as script lines, and where
  // those texts stand: what the screen offers until it changes.
  std::vector<std::string> offered_;
  std::vector<Spot> texts_;
  bool inputSinceText_ = false;
  std::string last_;  // the line chosen last
};

}  // namespace monkey
