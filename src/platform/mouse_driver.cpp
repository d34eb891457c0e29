// The emulated mouse driver: the state behind the driver services and what the host feeds in.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <tuple>

namespace pc {

namespace {

// Rows of 16 pixels: '#' black, 'o' white, '.' the screen shows through.
constexpr PointerShape ShapeFrom(const char (&rows)[16 * 16 + 1], int hotX, int hotY) {
  // Both masks start at 0, which already means black, so '#' sets nothing. A set screen bit keeps
  // the background, and a set cursor bit makes the pixel white.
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
          // DefaultArrow is evaluated at compile time, so reaching this throw stops the build
          // instead of failing at run time.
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

MouseState State = DefaultState();

// std::clamp needs the minimum not to exceed the maximum, which the confining functions ensure by
// sorting their two limits.
void Clamp(MouseState& mouse) {
  mouse.X = std::clamp(mouse.X, mouse.MinX, mouse.MaxX);
  mouse.Y = std::clamp(mouse.Y, mouse.MinY, mouse.MaxY);
}

}  // namespace

MouseState& Mouse() { return State; }

// Unlike a reset, this also forgets a held button and works whether or not a driver is present.
void PowerOnMouse() { State = DefaultState(); }

bool ResetMouseDriver() {
  // Without a driver the call does nothing; the button is the hardware's and survives a reset.
  if (!State.Present) return false;
  const bool leftDown = State.LeftDown;
  State = DefaultState();
  State.LeftDown = leftDown;
  return true;
}

void ShowMousePointer() {
  // Hides nest: after two of them from 0 the counter is -2 and two shows are needed. It stops at
  // 0, so surplus shows cannot cancel a later hide.
  if (State.Present && State.HideCounter < 0) ++State.HideCounter;
}

void HideMousePointer() {
  if (State.Present) --State.HideCounter;
}

bool MousePointerShown() { return State.Present && State.HideCounter == 0; }

void PlaceMousePointer(int x, int y) {
  if (!State.Present) return;
  State.X = x;
  State.Y = y;
  Clamp(State);
}

ReleaseReport QueryMouseReleases() {
  if (!State.Present) return ReleaseReport{0, 0, 0, 0};
  const ReleaseReport report{State.LeftDown ? 1 : 0, State.ReleaseCount, State.LastReleaseX,
                             State.LastReleaseY};
  // Reading uses up the count, so each release is reported once; the position of the last one
  // stays.
  State.ReleaseCount = 0;
  return report;
}

void ConfineMouseX(int a, int b) {
  if (!State.Present) return;
  // Limits may come in either order, 300 and 10 giving 10 to 300. The pointer is then pulled
  // inside at once.
  std::tie(State.MinX, State.MaxX) = std::minmax(a, b);
  Clamp(State);
}

void ConfineMouseY(int a, int b) {
  if (!State.Present) return;
  std::tie(State.MinY, State.MaxY) = std::minmax(a, b);
  Clamp(State);
}

void SetMousePointerShape(const PointerShape& shape) {
  if (State.Present) State.Shape = shape;
}

void SetMouseRatio(int horizontal, int vertical) {
  if (!State.Present) return;
  State.RatioX = horizontal;
  State.RatioY = vertical;
}

// The host's position is taken even without a driver, but is still held within the limits.
void HostMouseMoved(int x, int y) {
  State.X = x;
  State.Y = y;
  Clamp(State);
}

void HostLeftButton(bool down) {
  // Only the change from down to up counts, so repeated reports of a released button add nothing.
  // The release is placed at the current pointer position, so a move belonging to it must be
  // reported first.
  if (State.LeftDown && !down) {
    ++State.ReleaseCount;
    State.LastReleaseX = State.X;
    State.LastReleaseY = State.Y;
  }
  State.LeftDown = down;
}

}  // namespace pc
