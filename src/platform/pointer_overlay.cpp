// What the monitor shows: the visible page with the mouse pointer drawn over it.
#include "platform/pointer_overlay.h"

#include "platform/mouse_driver.h"

namespace pc {

namespace {

constexpr int ShapeSize = 16;
constexpr uint8_t AllPlanes = 0x0F;

// Row bits of a shape, most significant bit leftmost.
bool ShapeBit(uint16_t row, int column) { return (row >> (ShapeSize - 1 - column)) & 1; }

}  // namespace

PointerLook VisiblePointer() {
  if (!MousePointerShown()) return {};
  const MouseState& mouse = Mouse();
  const PointerShape& shape = mouse.Shape;
  return {true, mouse.X, mouse.Y, shape.HotX, shape.HotY, shape.ScreenMask, shape.CursorMask};
}

void ComposeVisibleFrame(Page& frame) {
  const DisplayState& display = Display();
  frame = display.Pages[display.VisualPage];
  if (!MousePointerShown()) return;
  const MouseState& mouse = Mouse();
  const PointerShape& shape = mouse.Shape;
  const int left = mouse.X - shape.HotX;
  const int top = mouse.Y - shape.HotY;
  for (int row = 0; row < ShapeSize; ++row) {
    const int y = top + row;
    if (y < 0 || y >= ScreenHeight) continue;
    for (int column = 0; column < ShapeSize; ++column) {
      const int x = left + column;
      if (x < 0 || x >= ScreenWidth) continue;
      // The driver works on all four planes at once, so a mask bit keeps or clears the whole
      // colour index and a cursor bit inverts it.
      uint8_t& pixel = frame[y * ScreenWidth + x];
      if (!ShapeBit(shape.ScreenMask[row], column)) pixel = 0;
      if (ShapeBit(shape.CursorMask[row], column)) pixel ^= AllPlanes;
    }
  }
}

}  // namespace pc
