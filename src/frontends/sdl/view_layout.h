// Where the 640x350 screen stands in the window, and how window pixels map to screen pixels.
#pragma once

#include <algorithm>

#include "platform/display.h"

namespace window {

struct Point {
  int X = 0, Y = 0;
};

struct Rect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

// The picture's place in the window, and the whole-number enlargement of the screen that keeps
// its pixels sharp before the last, smooth step to the picture's size.
struct ViewLayout {
  Rect Picture{0, 0, pc::ScreenWidth, pc::ScreenHeight};
  int ScaleX = 1, ScaleY = 1;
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

// The largest k for which k units along one direction fit, and so does the other direction,
// k * unit * num / den rounded.
inline int WholeScale(int along, int across, int unit, int num, int den) {
  return std::min(along / unit, ((2 * across + 1) * den - 1) / (2 * unit * num));
}

inline int ScreenPos(int windowPos, int screenSize, int viewPos, int viewSize) {
  if (windowPos < viewPos) return 0;
  return std::min((windowPos - viewPos) * screenSize / viewSize, screenSize - 1);
}

}  // namespace layout_detail

// With aspect correction the screen is shown at 4:3, as an EGA monitor showed its 350 lines;
// without it every pixel is square. Both directions cannot be whole multiples at 4:3, so one of
// them is: the lines (350k high) or the columns (640k wide), whichever gives the larger picture.
// A window too small for either gets the largest picture of the right shape.
inline ViewLayout LayoutView(int windowWidth, int windowHeight, bool aspectCorrection) {
  using layout_detail::CeilDiv;
  using layout_detail::RoundDiv;
  using layout_detail::WholeScale;
  const int w = pc::ScreenWidth, h = pc::ScreenHeight;
  const int aspectX = aspectCorrection ? 4 : w, aspectY = aspectCorrection ? 3 : h;
  const int lineScale = WholeScale(windowHeight, windowWidth, h, aspectX, aspectY);
  const int columnScale = WholeScale(windowWidth, windowHeight, w, aspectY, aspectX);
  int width, height;
  if (lineScale == 0 && columnScale == 0) {
    width = std::max(1, std::min(windowWidth, RoundDiv(windowHeight * aspectX, aspectY)));
    height = std::clamp(RoundDiv(width * aspectY, aspectX), 1, std::max(1, windowHeight));
  } else if (lineScale * h >= RoundDiv(columnScale * w * aspectY, aspectX)) {
    height = lineScale * h;
    width = RoundDiv(height * aspectX, aspectY);
  } else {
    width = columnScale * w;
    height = RoundDiv(width * aspectY, aspectX);
  }
  ViewLayout view;
  view.Picture = {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
  view.ScaleX = std::max(1, CeilDiv(width, w));
  view.ScaleY = std::max(1, CeilDiv(height, h));
  return view;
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
