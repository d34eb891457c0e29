// Which clicks of the host's pointer reach the game: only those over the box it keeps its pointer
// in.
#include "frontends/shared/click_rule.h"

#include "platform/mouse_driver.h"

namespace frontend {

pc::Box GamePointerRange() {
  const pc::MouseState& mouse = pc::Mouse();
  return {mouse.MinX, mouse.MinY, mouse.MaxX, mouse.MaxY};
}

bool OverRange(const pc::Box& range, int x, int y) { return range.Contains(x, y); }

int ScreenPixelAt(int position, int pictureSize, int screenSize) {
  if (pictureSize <= 0) return -1;
  const long long scaled = static_cast<long long>(position) * screenSize;
  // Rounded down on both sides of the edge, so that the window pixel just left of the picture is
  // screen pixel -1, not 0.
  const long long pixel =
      scaled >= 0 ? scaled / pictureSize : -((-scaled + pictureSize - 1) / pictureSize);
  return static_cast<int>(pixel);
}

}  // namespace frontend
