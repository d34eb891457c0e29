// Which toolbar button a click hit.
#include "screen/toolbar.h"

#include "screen/message_line.h"

namespace {
// All buttons share the strip's top and bottom, so only the left and right edges differ.
constexpr pc::Box Button(int left, int right) { return {left, ToolbarTop, right, ToolbarBottom}; }
}  // namespace

// The empty entry 0 lets a button's number be its index and leaves 0 free to mean no button.
// Buttons 1 to 9 start 50 pixels apart; the tenth stands alone at the right.
const pc::Box ToolbarButtons[ToolbarButtonCount + 1] = {{},
                                                        Button(10, 45),
                                                        Button(60, 95),
                                                        Button(110, 145),
                                                        Button(160, 195),
                                                        Button(210, 245),
                                                        Button(260, 295),
                                                        Button(310, 345),
                                                        Button(360, 395),
                                                        Button(410, 445),
                                                        Button(585, 620)};

int ToolbarButtonAt(int x, int y) {
  // Clicks above or below the strip leave here, before MessageText is touched. A click at (50,
  // 300) passes, falls between buttons 1 and 2, and empties the text.
  if (y < ToolbarTop || y > ToolbarBottom) return 0;
  for (int button = 1; button <= ToolbarButtonCount; ++button) {
    if (ToolbarButtons[button].Contains(x, y)) return button;
  }
  MessageText.clear();
  return 0;
}
