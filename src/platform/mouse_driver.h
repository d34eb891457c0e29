// The emulated mouse driver, with the semantics of the PC driver services.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

struct PointerShape {
  std::array<uint16_t, 16> ScreenMask{};
  std::array<uint16_t, 16> CursorMask{};
  int HotX = 0, HotY = 0;
};

struct MouseState {
  bool Present = true;
  int X = 320, Y = 175;
  int MinX = 0, MaxX = 639, MinY = 0, MaxY = 349;
  int HideCounter = -1;  // the pointer shows at 0
  bool LeftDown = false;
  int ReleaseCount = 0;  // left-button releases since the last query
  int LastReleaseX = 0, LastReleaseY = 0;
  PointerShape Shape;
  int RatioX = 8, RatioY = 16;
};

struct ReleaseReport {
  int Buttons;  // bit 0: left button down now
  int Releases;
  int X, Y;  // where the last release happened
};

MouseState& Mouse();

// The driver as the PC starts: present, in its default state, the button up.
void PowerOnMouse();
// Driver service 0: defaults, pointer hidden and centred, whole screen, arrow shape.
bool ResetMouseDriver();
void ShowMousePointer();
void HideMousePointer();
bool MousePointerShown();
void PlaceMousePointer(int x, int y);
ReleaseReport QueryMouseReleases();
void ConfineMouseX(int a, int b);
void ConfineMouseY(int a, int b);
void SetMousePointerShape(const PointerShape& shape);
void SetMouseRatio(int horizontal, int vertical);

// What the host reports: the pointer moved, the left button went down or up.
void HostMouseMoved(int x, int y);
void HostLeftButton(bool down);

}  // namespace pc
