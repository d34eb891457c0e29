// A long game of random input for four heroes, the same for a seed on every machine.
#include "random_game.h"

#include <array>
#include <random>

#include "screen/toolbar.h"

namespace {

// Keys as the script writes them. Saving and loading stay out: they would write files.
constexpr std::array Keys = {"G",  "G",    "W",    "W",     "R",     "A",     "Z",    "K",
                             "H",  "F",    "J",    "N",     "Up",    "Down",  "Left", "Right",
                             "Up", "Down", "Left", "Right", "Enter", "Space", "Esc",  "1",
                             "2",  "3",    "4",    "5",     "6",     "a",     "b",    "z"};

// Toolbar buttons 3 to 10, or anywhere right of the first two buttons: buttons 1 and 2 save and
// load, and a click that a prompt pulls onto the toolbar lands where it was in x.
std::string Click(std::mt19937& random) {
  int x, y;
  if (random() % 2 == 0) {
    const pc::Box& button = ToolbarButtons[3 + random() % (ToolbarButtonCount - 2)];
    x = button.Left + static_cast<int>(random() % (button.Right - button.Left + 1));
    y = ToolbarTop + static_cast<int>(random() % (ToolbarBottom - ToolbarTop + 1));
  } else {
    x = ToolbarButtons[3].Left + static_cast<int>(random() % (640 - ToolbarButtons[3].Left));
    y = static_cast<int>(random() % 350);
  }
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace

std::string RandomGameScript(uint32_t seed, int events) {
  std::mt19937 random(seed);
  std::string script = "seed " + std::to_string(seed) + "\nkey Space\nidle 1\nkey n\nidle 1\n";
  script += "key 4\nidle 1\n";
  for (const char* name : {"Anna", "Bert", "Cora", "Dirk"}) {
    script += "text " + std::string(name) + "\nkey Enter\nidle 1\nkey Space\nidle 1\n";
  }
  for (int event = 0; event < events; ++event) {
    if (random() % 4 == 0) {
      script += Click(random);
    } else {
      script += "key " + std::string(Keys[random() % Keys.size()]) + "\n";
    }
    // Now and then a pause, so a key that ends a wait is not thrown away with the flush after it.
    if (random() % 2 == 0) script += "idle 1\n";
  }
  return script;
}
