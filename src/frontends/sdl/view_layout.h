// Where the 640x350 screen stands in the window, and how window pixels map to screen pixels.
#pragma once

#include <algorithm>

#include "platform/display.h"
#include "platform/geometry.h"

namespace window {

using pc::Point;

struct Rect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

// The picture's place in the window, and the bar of keys below it (none when it is off).
struct ViewLayout {
  Rect Picture{0, 0, pc::ScreenWidth, pc::ScreenHeight};
  Rect Bar{};
  bool operator==(const ViewLayout&) const = default;
};

namespace layout_detail {

inline int CeilDiv(int a, int b) { return (a + b - 1) / b; }

inline int RoundDiv(int a, int b) { return (2 * a + b) / (2 * b); }

// Window pixels first..last show the screen pixel at pos along one axis.
struct Span {
  int First, Last;
};

inline Span PixelSpan(int pos, int screenSize, int viewPos, int viewSize) {
  const int first = viewPos + CeilDiv(pos * viewSize, screenSize);
  const int next = viewPos + CeilDiv((pos + 1) * viewSize, screenSize);
  return {first, std::max(first, next - 1)};
}

inline int ScreenPos(int windowPos, int screenSize, int viewPos, int viewSize) {
  if (windowPos < viewPos) return 0;
  return std::min((windowPos - viewPos) * screenSize / viewSize, screenSize - 1);
}

// The shape of the picture: 4:3 as an EGA monitor showed its 350 lines, or square pixels.
inline int AspectX(bool aspectCorrection) { return aspectCorrection ? 4 : pc::ScreenWidth; }
inline int AspectY(bool aspectCorrection) { return aspectCorrection ? 3 : pc::ScreenHeight; }

}  // namespace layout_detail

// The largest picture of the right shape that the window holds above a bar barHeight tall, the
// two together in its middle: a window with room to spare keeps the bar in what would be its
// black border. The scaler keeps its pixels sharp at any size, so the picture need not be a whole
// multiple of the screen.
inline ViewLayout LayoutView(int windowWidth, int windowHeight, bool aspectCorrection,
                             int barHeight = 0) {
  using layout_detail::RoundDiv;
  const int aspectX = layout_detail::AspectX(aspectCorrection);
  const int aspectY = layout_detail::AspectY(aspectCorrection);
  windowWidth = std::max(1, windowWidth);
  windowHeight = std::max(1, windowHeight);
  barHeight = std::clamp(barHeight, 0, windowHeight / 2);
  const int room = windowHeight - barHeight;
  const int width = std::max(1, std::min(windowWidth, RoundDiv(room * aspectX, aspectY)));
  const int height = std::clamp(RoundDiv(width * aspectY, aspectX), 1, room);
  ViewLayout view;
  view.Picture = {(windowWidth - width) / 2, (room - height) / 2, width, height};
  if (barHeight > 0) view.Bar = {0, view.Picture.Y + height, windowWidth, barHeight};
  return view;
}

// The size of the first window: the screen's lines a whole number of times, as large as the
// desktop's room allows with space left for its frames.
// The bar of keys, barHeight tall, comes below.
inline Point FirstWindowSize(int usableWidth, int usableHeight, bool aspectCorrection,
                             int barHeight = 0) {
  using layout_detail::RoundDiv;
  const int aspectX = layout_detail::AspectX(aspectCorrection);
  const int aspectY = layout_detail::AspectY(aspectCorrection);
  const int lineWidth = RoundDiv(pc::ScreenHeight * aspectX, aspectY);
  const int lines = std::max(1, std::min((usableHeight * 9 / 10 - barHeight) / pc::ScreenHeight,
                                         usableWidth / std::max(1, lineWidth)));
  const int height = lines * pc::ScreenHeight;
  return {RoundDiv(height * aspectX, aspectY), height + barHeight};
}

// The screen pixel under a window pixel; outside the picture, the nearest edge.
inline Point WindowToScreen(const ViewLayout& view, int x, int y) {
  const Rect& p = view.Picture;
  return {layout_detail::ScreenPos(x, pc::ScreenWidth, p.X, p.Width),
          layout_detail::ScreenPos(y, pc::ScreenHeight, p.Y, p.Height)};
}

// A window pixel in the middle of those that show the screen pixel (x, y).
inline Point ScreenToWindow(const ViewLayout& view, int x, int y) {
  const Rect& p = view.Picture;
  const auto spanX = layout_detail::PixelSpan(x, pc::ScreenWidth, p.X, p.Width);
  const auto spanY = layout_detail::PixelSpan(y, pc::ScreenHeight, p.Y, p.Height);
  return {(spanX.First + spanX.Last) / 2, (spanY.First + spanY.Last) / 2};
}

// The window pixels that show the screen box from (left, top) to (right, bottom).
inline Rect BoxToWindow(const ViewLayout& view, int left, int top, int right, int bottom) {
  using layout_detail::PixelSpan;
  const Rect& p = view.Picture;
  const int x0 = PixelSpan(left, pc::ScreenWidth, p.X, p.Width).First;
  const int x1 = PixelSpan(right, pc::ScreenWidth, p.X, p.Width).Last;
  const int y0 = PixelSpan(top, pc::ScreenHeight, p.Y, p.Height).First;
  const int y1 = PixelSpan(bottom, pc::ScreenHeight, p.Y, p.Height).Last;
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace window
