// Masks, inks, shapes and text for the artwork.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/font.h"

namespace {

// Draws in two stages: shapes and text are collected as pixels in a Mask, then Paint asks an Ink
// for the colour of each one and writes it to the Canvas. Outline and EdgeLight read the same mask
// again to decorate its border. Mask.Add and Canvas.Set drop points off the picture, so shapes may
// hang over the edge. FillRect and DrawLine skip the mask and write directly. The table holds the
// thresholds 0 to 15 that DitherOn compares with a level.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// An empty mask has Left beyond Right, so nothing is visited. Mask.Remove leaves the box as it
// was, which is why every bit is still tested.
template <typename Visit>
void ForEachIn(const Mask& mask, Visit visit) {
  for (int y = mask.Top; y <= mask.Bottom; ++y) {
    for (int x = mask.Left; x <= mask.Right; ++x) {
      if (mask.Bits[y * PictureWidth + x]) visit(x, y);
    }
  }
}

// Square of the distance from (px, py) to the segment, in pixels.
double SegmentDistance2(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // t is the nearest point's place along the segment, clamped so that it stays between the ends. A
  // segment of length zero takes t = 0 and becomes a point, avoiding a division by zero.
  double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
  return ex * ex + ey * ey;
}

}  // namespace

Ink Solid(uint8_t colour) {
  return [colour](int, int) { return colour; };
}

// The pattern repeats every four pixels in both directions; level 8 lets through the thresholds 0
// to 7, half the pixels.
bool DitherOn(int x, int y, int level) { return Bayer[y & 3][x & 3] < level; }

uint8_t Ramp(int x, int y, double t, std::initializer_list<uint8_t> colours) {
  const int steps = static_cast<int>(colours.size()) - 1;
  const double at = std::clamp(t, 0.0, 1.0) * steps;
  // At t = 1 the position equals the last index, and without this limit step + 1 would read past
  // the list. The level then comes out as 17, which gives the last colour everywhere.
  const int step = std::min(static_cast<int>(at), steps - 1);
  // Multiplying by 17 gives the levels 0 to 16 equal shares of the step.
  const int level = static_cast<int>((at - step) * 17);
  return DitherOn(x, y, level) ? colours.begin()[step + 1] : colours.begin()[step];
}

uint8_t StepRamp(int x, int y, double t, std::initializer_list<uint8_t> colours, double blend) {
  const int steps = static_cast<int>(colours.size()) - 1;
  const double at = std::clamp(t, 0.0, 1.0) * steps;
  const int step = std::min(static_cast<int>(at), steps - 1);
  // With the default blend of 0.25, a step is flat below 0.375 and above 0.625 and checkered
  // between. For three colours, t = 0.25 falls in the middle of the first step and mixes the first
  // two.
  const double within = at - step;
  if (within < 0.5 - blend / 2) return colours.begin()[step];
  if (within > 0.5 + blend / 2) return colours.begin()[step + 1];
  return !Checker(x, y) ? colours.begin()[step + 1] : colours.begin()[step];
}

bool Checker(int x, int y) { return ((x + y) & 1) != 0; }

Ink Dither(uint8_t a, uint8_t b, int level) {
  return [a, b, level](int x, int y) { return DitherOn(x, y, level) ? b : a; };
}

// Both edges are included, so left 2 and right 5 cover four columns.
void AddRect(Mask& mask, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) mask.Add(x, y);
  }
}

void AddEllipse(Mask& mask, int cx, int cy, int rx, int ry) {
  // The extra half pixel widens the tips: with both radii 3, the outermost column is three pixels
  // tall instead of one. It also keeps a radius of 0 from dividing by zero.
  const double ax = rx + 0.5, ay = ry + 0.5;
  for (int y = cy - ry; y <= cy + ry; ++y) {
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double u = (x - cx) / ax, v = (y - cy) / ay;
      if (u * u + v * v <= 1.0) mask.Add(x, y);
    }
  }
}

void AddRound(Mask& mask, int cx, int cy, int radius) {
  const double ax = radius + 0.5, ay = radius / PixelAspect + 0.5;
  // Radius 10 gives ay of about 7.8 and a reach of 7: 21 pixels wide and 15 lines high.
  const int reach = static_cast<int>(ay);
  const auto inside = [&](int x, int y) {
    const double u = (x - cx) / ax, v = (y - cy) / ay;
    return u * u + v * v <= 1.0;
  };
  for (int y = cy - reach; y <= cy + reach; ++y) {
    // A pole row of a single pixel reads as a nub: the shape starts a row further in.
    if (radius > 1 && (y == cy - reach || y == cy + reach) && !inside(cx + 1, y)) continue;
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (inside(x, y)) mask.Add(x, y);
    }
  }
}

void AddPolygon(Mask& mask, std::initializer_list<std::array<int, 2>> corners) {
  AddPolygon(mask, std::span<const std::array<int, 2>>(corners.begin(), corners.size()));
}

void AddPolygon(Mask& mask, std::span<const std::array<int, 2>> points) {
  int top = PictureHeight, bottom = -1;
  for (const auto& p : points) {
    top = std::min(top, p[1]);
    bottom = std::max(bottom, p[1]);
  }
  for (int y = std::max(top, 0); y <= std::min(bottom, PictureHeight - 1); ++y) {
    // Corners are whole numbers, so a scan line at half height never runs through one and
    // crossings always come in pairs.
    const double sy = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& a = points[i];
      const auto& b = points[(i + 1) % points.size()];
      // Skips edges that lie wholly on one side of the scan line, horizontal ones included, so the
      // division below never meets a zero height.
      if ((a[1] <= sy) == (b[1] <= sy)) continue;
      crossings.push_back(a[0] + (sy - a[1]) * (b[0] - a[0]) / double(b[1] - a[1]));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes pixels whose centre lies between the crossings: 2 and 5 fill columns 2, 3 and 4, one
      // fewer than AddRect would.
      for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x) {
        mask.Add(x, y);
      }
    }
  }
}

void AddStroke(Mask& mask, int x1, int y1, int x2, int y2, int width) {
  const double r = width / 2.0;
  const int reach = int(std::ceil(r));
  for (int y = std::min(y1, y2) - reach; y <= std::max(y1, y2) + reach; ++y) {
    for (int x = std::min(x1, x2) - reach; x <= std::max(x1, x2) + reach; ++x) {
      // Comparing squares saves a root. Width 3 gives a limit of 2.25, so a horizontal stroke
      // covers its own row and one on each side.
      if (SegmentDistance2(x, y, x1, y1, x2, y2) <= r * r) mask.Add(x, y);
    }
  }
}

void Grow(Mask& mask, int by) {
  for (int step = 0; step < by; ++step) {
    // Each pass reads a copy; otherwise freshly added pixels would be visited too and the shape
    // would smear right and down. Two passes turn one pixel into a diamond of 13.
    const Mask before = mask;
    ForEachIn(before, [&](int x, int y) {
      mask.Add(x - 1, y);
      mask.Add(x + 1, y);
      mask.Add(x, y - 1);
      mask.Add(x, y + 1);
    });
  }
}

void Join(Mask& into, const Mask& more) {
  ForEachIn(more, [&](int x, int y) { into.Add(x, y); });
}

// Inks receive picture coordinates, not shape coordinates, so dither patterns of adjoining shapes
// line up.
void Paint(Canvas& canvas, const Mask& mask, const Ink& ink) {
  ForEachIn(mask, [&](int x, int y) { canvas.Set(x, y, ink(x, y)); });
}

void Outline(Canvas& canvas, const Mask& mask, uint8_t colour) {
  ForEachIn(mask, [&](int x, int y) {
    for (const auto [dx, dy] : {std::array{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      if (!mask.Has(x + dx, y + dy)) canvas.Set(x + dx, y + dy, colour);
    }
  });
}

// (dx, dy) points to the side to mark: (0, -1) colours pixels with nothing above them. The
// picture's border counts as outside.
void EdgeLight(Canvas& canvas, const Mask& mask, int dx, int dy, uint8_t colour) {
  ForEachIn(mask, [&](int x, int y) {
    if (!mask.Has(x + dx, y + dy)) canvas.Set(x, y, colour);
  });
}

void FillRect(Canvas& canvas, int left, int top, int right, int bottom, const Ink& ink) {
  for (int y = std::max(top, 0); y <= std::min(bottom, PictureHeight - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, PictureWidth - 1); ++x) {
      canvas.Set(x, y, ink(x, y));
    }
  }
}

void FillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, const Ink& ink) {
  Mask mask;
  AddEllipse(mask, cx, cy, rx, ry);
  Paint(canvas, mask, ink);
}

void FillRound(Canvas& canvas, int cx, int cy, int radius, const Ink& ink) {
  Mask mask;
  AddRound(mask, cx, cy, radius);
  Paint(canvas, mask, ink);
}

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // Bresenham's method: error tracks the drift from the true line, and both tests use e2 from
  // before either step, so x and y can advance together. From (0, 0) to (2, 1) it sets (0, 0), (1,
  // 1) and (2, 1).
  int error = dx + dy;
  for (;;) {
    canvas.Set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void DrawThickLine(Canvas& canvas, int x1, int y1, int x2, int y2, int width, uint8_t colour) {
  Mask mask;
  AddStroke(mask, x1, y1, x2, y2, width);
  Paint(canvas, mask, Solid(colour));
}

void Blob(Canvas& canvas, const Mask& mask, const Ink& fill, uint8_t outline) {
  Paint(canvas, mask, fill);
  Outline(canvas, mask, outline);
}

int TextWidth(std::string_view utf8, int scale) {
  // Counts characters after conversion, not UTF-8 bytes: "Grüße" has seven bytes but five glyphs,
  // 40 pixels at scale 1.
  return static_cast<int>(pc::Cp437(utf8).size()) * 8 * scale;
}

Mask TextMask(int x, int y, std::string_view utf8, int scale) {
  Mask mask;
  const std::string text = pc::Cp437(utf8);
  for (size_t i = 0; i < text.size(); ++i) {
    const pc::Glyph& glyph = pc::GlyphOf(static_cast<uint8_t>(text[i]));
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The highest bit is the leftmost pixel of a glyph row.
        if (!(glyph[row] & (0x80 >> column))) continue;
        const int left = x + (static_cast<int>(i) * 8 + column) * scale;
        AddRect(mask, left, y + row * scale, left + scale - 1, y + row * scale + scale - 1);
      }
    }
  }
  return mask;
}

void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, uint8_t colour, int scale) {
  const Mask mask = TextMask(x, y, utf8, scale);
  Paint(canvas, mask, Solid(colour));
}

void DrawOutlinedText(Canvas& canvas, int x, int y, std::string_view utf8, uint8_t colour,
                      uint8_t border, int scale) {
  const Mask mask = TextMask(x, y, utf8, scale);
  // All eight neighbours, so the border is even around diagonal strokes.
  Mask halo = mask;
  ForEachIn(mask, [&](int x0, int y0) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) halo.Add(x0 + dx, y0 + dy);
    }
  });
  // The halo includes the letters themselves, so the text has to be painted after it.
  Paint(canvas, halo, Solid(border));
  Paint(canvas, mask, Solid(colour));
}

void DrawCentredText(Canvas& canvas, int centreX, int y, std::string_view utf8, uint8_t colour,
                     uint8_t border, int scale) {
  DrawOutlinedText(canvas, centreX - TextWidth(utf8, scale) / 2, y, utf8, colour, border, scale);
}
