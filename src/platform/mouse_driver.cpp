// The emulated mouse driver: the state behind the driver services and what the host feeds in.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <tuple>

namespace pc {

namespace {

// Rows of 16 pixels: '#' black, 'o' white, '.' the screen shows through.
constexpr PointerShape ShapeFrom(const char (&rows)[16 * 16 + 1], int hotX, int hotY) {
  PointerShape shape{};
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      const uint16_t bit = 0x8000 >> column;
      switch (rows[row * 16 + column]) {
        case '.':
          shape.ScreenMask[row] |= bit;
          break;
        case 'o':
          shape.CursorMask[row] |= bit;
          break;
        case '#':
          break;
        default:
          throw "a pointer row holds only '#', 'o' and '.'";
      }
    }
  }
  shape.HotX = hotX;
  shape.HotY = hotY;
  return shape;
}

// The driver's own arrow, pointing with its tip.
constexpr PointerShape DefaultArrow = ShapeFrom(
    "#..............."
    "##.............."
    "#o#............."
    "#oo#............"
    "#ooo#..........."
    "#oooo#.........."
    "#ooooo#........."
    "#oooooo#........"
    "#ooooooo#......."
    "#oooooooo#......"
    "#ooooo#####....."
    "#oo#oo#........."
    "#o#.#oo#........"
    "##..#oo#........"
    ".....#oo#......."
    ".....####.......",
    0, 0);

MouseState DefaultState() {
  MouseState defaults;
  defaults.Shape = DefaultArrow;
  return defaults;
}

MouseState state = DefaultState();

void Clamp(MouseState& mouse) {
  mouse.X = std::clamp(mouse.X, mouse.MinX, mouse.MaxX);
  mouse.Y = std::clamp(mouse.Y, mouse.MinY, mouse.MaxY);
}

}  // namespace

MouseState& Mouse() { return state; }

void PowerOnMouse() { state = DefaultState(); }

bool ResetMouseDriver() {
  // Without a driver the call does nothing; the button is the hardware's and survives a reset.
  if (!state.Present) return false;
  const bool leftDown = state.LeftDown;
  state = DefaultState();
  state.LeftDown = leftDown;
  return true;
}

void ShowMousePointer() {
  if (state.Present && state.HideCounter < 0) ++state.HideCounter;
}

void HideMousePointer() {
  if (state.Present) --state.HideCounter;
}

bool MousePointerShown() { return state.Present && state.HideCounter == 0; }

void PlaceMousePointer(int x, int y) {
  if (!state.Present) return;
  state.X = x;
  state.Y = y;
  Clamp(state);
}

ReleaseReport QueryMouseReleases() {
  if (!state.Present) return ReleaseReport{0, 0, 0, 0};
  const ReleaseReport report{state.LeftDown ? 1 : 0, state.ReleaseCount, state.LastReleaseX,
                             state.LastReleaseY};
  state.ReleaseCount = 0;
  return report;
}

void ConfineMouseX(int a, int b) {
  if (!state.Present) return;
  std::tie(state.MinX, state.MaxX) = std::minmax(a, b);
  Clamp(state);
}

void ConfineMouseY(int a, int b) {
  if (!state.Present) return;
  std::tie(state.MinY, state.MaxY) = std::minmax(a, b);
  Clamp(state);
}

void SetMousePointerShape(const PointerShape& shape) {
  if (state.Present) state.Shape = shape;
}

void SetMouseRatio(int horizontal, int vertical) {
  if (!state.Present) return;
  state.RatioX = horizontal;
  state.RatioY = vertical;
}

void HostMouseMoved(int x, int y) {
  state.X = x;
  state.Y = y;
  Clamp(state);
}

void HostLeftButton(bool down) {
  if (state.LeftDown && !down) {
    ++state.ReleaseCount;
    state.LastReleaseX = state.X;
    state.LastReleaseY = state.Y;
  }
  state.LeftDown = down;
}

}  // namespace pc
