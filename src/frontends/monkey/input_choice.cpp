// The monkey's random input, weighted towards what the screen asks for.
#include "frontends/monkey/input_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "board/walk_pad.h"
#include "platform/display.h"
#include "platform/font.h"
#include "screen/toolbar.h"

namespace monkey {

namespace {

// The game's commands and answers, and keys that mean nothing to it.
constexpr std::array<std::string_view, 38> CommonKeys = {
    "G",    "W",     "R",     "A",      "Z",         "K",  "H",    "F",    "T",     "B",
    "J",    "N",     "1",     "2",      "3",         "4",  "C",    "D",    "E",     "Esc",
    "Esc",  "Enter", "Enter", "Space",  "Backspace", "Up", "Down", "Left", "Right", "Up",
    "Down", "Left",  "Right", "Ctrl+S", "Ctrl+L",    "x",  "ö",    "Home",
};

constexpr std::array<int, 4> Pauses = {1, 50, 500, 2100};

std::string KeyLine(std::string_view name) { return "key " + std::string(name); }

// Answers that end a session, given only now and then so that sessions get far into the game.
struct RareAnswer {
  std::string_view Question, Key;
  int Percent;
};
constexpr RareAnswer RareAnswers[] = {{"Spiel beenden (J/N) ?", "J", 5}};

// Keys that a screen asks for without naming them, by the end of its text.
struct UnnamedOffer {
  std::string_view TextEnd;
  std::array<std::string_view, 4> Keys;
};
constexpr UnnamedOffer UnnamedOffers[] = {
    {" Schritte gehen.", {"Up", "Down", "Left", "Right"}},
    {" ist an der Reihe.", {"G", "G", "W", "R"}},
};

}  // namespace

void InputChooser::Saw(int x, int y, std::string_view cp437) {
  // The first text after an input starts the screen's new offer.
  if (inputSinceText_) {
    offered_.clear();
    texts_.clear();
    inputSinceText_ = false;
  }
  texts_.push_back({x, y, static_cast<int>(cp437.size())});
  // A letter or digit standing alone ("J/N", "[T]eleportation", "A B C D E") names a key; so does
  // "ESC".
  size_t start = 0;
  for (size_t i = 0; i <= cp437.size(); ++i) {
    if (i < cp437.size() && std::isalnum(static_cast<unsigned char>(cp437[i]))) continue;
    const std::string_view word = cp437.substr(start, i - start);
    if (word.size() == 1 && !Rare(cp437, word)) offered_.push_back(KeyLine(word));
    if (word == "ESC" || word == "Esc") offered_.push_back("key Esc");
    start = i + 1;
  }
  for (const UnnamedOffer& offer : UnnamedOffers) {
    if (!cp437.ends_with(offer.TextEnd)) continue;
    for (std::string_view key : offer.Keys) offered_.push_back(KeyLine(key));
  }
}

bool InputChooser::Rare(std::string_view text, std::string_view key) {
  for (const RareAnswer& answer : RareAnswers) {
    if (text == answer.Question && key == answer.Key) return !Chance(answer.Percent);
  }
  return false;
}

std::string InputChooser::AnyKey() {
  if (Chance(3)) return "key code " + std::to_string(Below(256));
  if (Chance(2)) return "key ext " + std::to_string(Below(256));
  if (Chance(10)) return KeyLine(std::string(1, static_cast<char>('a' + Below(26))));
  return KeyLine(CommonKeys[Below(CommonKeys.size())]);
}

std::string InputChooser::Click() {
  int x = Below(pc::ScreenWidth);
  int y = Below(pc::ScreenHeight);
  const int where = Below(10);
  if (where < 4 && !texts_.empty()) {
    const Spot& text = texts_[Below(static_cast<int>(texts_.size()))];
    x = text.X + pc::GlyphSize * Below(std::max(text.Length, 1)) + pc::GlyphSize / 2;
    y = text.Y + pc::GlyphSize / 2;
  } else if (where < 7) {
    const pc::Box& button = ToolbarButtons[1 + Below(ToolbarButtonCount)];
    x = (button.Left + button.Right) / 2;
    y = (ToolbarTop + ToolbarBottom) / 2;
  } else if (where < 9) {
    const PadArea& area = WalkPad[Below(std::size(WalkPad))];
    x = (area.Left + area.Right) / 2;
    y = (area.Top + area.Bottom) / 2;
  }
  return "click " + std::to_string(x) + " " + std::to_string(y);
}

std::string InputChooser::Next(pc::PollKind kind) {
  std::string line;
  if (Chance(8)) {
    line = "idle " + std::to_string(Pauses[Below(Pauses.size())]);
  } else if (kind == pc::PollKind::Mouse && Chance(35)) {
    line = Click();
  } else if (!offered_.empty() && Chance(60)) {
    // The key taken last is often the one wanted again: a walk goes on along its path.
    const bool again =
        Chance(50) && std::find(offered_.begin(), offered_.end(), last_) != offered_.end();
    line = again ? last_ : offered_[Below(static_cast<int>(offered_.size()))];
  } else {
    line = AnyKey();
  }
  inputSinceText_ = true;
  last_ = line;
  return line;
}

}  // namespace monkey
