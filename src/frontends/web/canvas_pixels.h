// Which screen pixel lies under a point of the canvas, which the page may show at any size.
#pragma once

#include <cmath>

#include "frontends/shared/click_rule.h"
#include "platform/display.h"
#include "platform/geometry.h"

namespace web {

namespace canvas_detail {

// CSS pixels come as fractions when the page is zoomed or the canvas fills an odd size; counted
// in 1/64 of a CSS pixel they are whole, exact for every zoom step a browser offers.
inline int Fine(double cssPixels) { return static_cast<int>(std::lround(cssPixels * 64)); }

}  // namespace canvas_detail

// The screen pixel under (x, y), in CSS pixels from the canvas's top-left corner, while the
// canvas shows the screen width by height CSS pixels large. Off the canvas the pixel lies off the
// screen (negative left of it and above it).
inline pc::Point ScreenPixelOnCanvas(double x, double y, double width, double height) {
  using canvas_detail::Fine;
  return {frontend::ScreenPixelAt(Fine(x), Fine(width), pc::ScreenWidth),
          frontend::ScreenPixelAt(Fine(y), Fine(height), pc::ScreenHeight)};
}

}  // namespace web
