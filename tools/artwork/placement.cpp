// Where scenery may go: free space around the paths and places, and things drawn back to front.
#include "placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "noise.h"

// Decides where scenery fits and in which order it is painted. A summed-area table built once from
// the mask answers for the fixed obstacles, while a list of boxes grows as things are planted.
// Scattered points are offered to Plant, which tests each one, reserves its space and queues its
// drawing in Props. Nothing reaches the canvas until DrawAll runs the queue. The distance map
// stands apart and shares no state with the rest.
FreeSpace::FreeSpace(const Mask& blocked) {
  const int w = PictureWidth + 1;
  sums_.assign(static_cast<size_t>(w) * (PictureHeight + 1), 0);
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // Each entry counts the blocked pixels above and to the left of it. Row 0 and column 0 stay
      // zero, so neither this sum nor the lookup needs a special case at the edges.
      sums_[(y + 1) * w + x + 1] =
          blocked.Has(x, y) + sums_[y * w + x + 1] + sums_[(y + 1) * w + x] - sums_[y * w + x];
    }
  }
}

bool FreeSpace::Free(int left, int top, int right, int bottom) const {
  // Outside the picture counts as free: scenery may run off the edges.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, PictureWidth - 1);
  bottom = std::min(bottom, PictureHeight - 1);
  // A rectangle wholly outside the picture is empty after clamping and is free without a look at
  // the boxes.
  if (left > right || top > bottom) return true;
  const int w = PictureWidth + 1;
  const int count = sums_[(bottom + 1) * w + right + 1] - sums_[top * w + right + 1] -
                    sums_[(bottom + 1) * w + left] + sums_[top * w + left];
  if (count != 0) return false;
  // Reserved boxes are not in the table and are compared one by one. Edges are inclusive: a box
  // ending at x = 10 clashes with a rectangle starting at 10.
  return std::none_of(boxes_.begin(), boxes_.end(), [&](const pc::Box& box) {
    return box.Left <= right && left <= box.Right && box.Top <= bottom && top <= box.Bottom;
  });
}

void FreeSpace::Block(int left, int top, int right, int bottom) {
  boxes_.push_back({left, top, right, bottom});
}

std::vector<Point> ScatterPoints(int left, int top, int right, int bottom, int spacing,
                                 uint32_t seed) {
  // Dart throwing around the points already found, with a grid of cells small enough to hold
  // one point each (in screen units: y stretched by the pixel's height).
  constexpr double Tall = 1.37;
  // The cell's diagonal equals the spacing, so two accepted points cannot share a cell: spacing 48
  // gives cells about 33.9 wide. Spacing must be above zero.
  const double cell = spacing / std::sqrt(2.0);
  const int columns = static_cast<int>((right - left + 1) / cell) + 2;
  const int rows = static_cast<int>((bottom - top + 1) * Tall / cell) + 2;
  std::vector<int> grid(static_cast<size_t>(columns) * rows, -1);
  std::vector<std::array<double, 2>> found, active;
  Sequence sequence(seed);
  const auto unit = [&sequence] { return (sequence.Next() >> 8) / 16777216.0; };
  const auto fits = [&](double x, double y) {
    if (x < left || x > right + 0.99 || y < top * Tall || y > (bottom + 0.99) * Tall) return false;
    const int cx = static_cast<int>((x - left) / cell),
              cy = static_cast<int>((y - top * Tall) / cell);
    // Two cells each way are enough: a point three cells off is more than two cell widths away,
    // about 1.41 times the spacing.
    for (int gy = std::max(cy - 2, 0); gy <= std::min(cy + 2, rows - 1); ++gy) {
      for (int gx = std::max(cx - 2, 0); gx <= std::min(cx + 2, columns - 1); ++gx) {
        const int other = grid[gy * columns + gx];
        if (other < 0) continue;
        const double dx = found[other][0] - x, dy = found[other][1] - y;
        if (dx * dx + dy * dy < double(spacing) * spacing) return false;
      }
    }
    return true;
  };
  const auto add = [&](double x, double y) {
    const int cx = static_cast<int>((x - left) / cell),
              cy = static_cast<int>((y - top * Tall) / cell);
    grid[cy * columns + cx] = static_cast<int>(found.size());
    found.push_back({x, y});
    active.push_back({x, y});
  };
  add(left + unit() * (right - left), (top + unit() * (bottom - top)) * Tall);
  while (!active.empty()) {
    const size_t pick = sequence.Below(static_cast<int>(active.size()));
    const std::array<double, 2> from = active[pick];
    bool placed = false;
    // Tries land between one and two spacings from the chosen point. A success keeps that point
    // active for more neighbours; 24 misses retire it, which is what finally ends the loop.
    for (int attempt = 0; attempt < 24 && !placed; ++attempt) {
      const double angle = unit() * 6.283185307, distance = spacing * (1 + unit());
      const double x = from[0] + std::cos(angle) * distance,
                   y = from[1] + std::sin(angle) * distance;
      if (fits(x, y)) {
        add(x, y);
        placed = true;
      }
    }
    if (!placed) {
      active[pick] = active.back();
      active.pop_back();
    }
  }
  std::vector<Point> points;
  points.reserve(found.size());
  for (const auto& p : found) {
    points.push_back({static_cast<int>(p[0]), static_cast<int>(p[1] / Tall)});
  }
  return points;
}

std::vector<float> DistanceFrom(const Mask& mask) {
  // Two sweeps of a chamfer: steps across cost 1, steps up and down the pixel's height.
  constexpr float Across = 1, Down = 1.37f, Slant = 1.7f, Far = 1e6f;
  std::vector<float> d(static_cast<size_t>(PictureWidth) * PictureHeight, Far);
  const auto at = [&d](int x, int y) -> float& { return d[y * PictureWidth + x]; };
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (mask.Has(x, y)) at(x, y) = 0;
    }
  }
  // Each sweep reads neighbours it has already updated, so distances travel across the whole
  // picture in one pass. This one carries them right and down, the next left and up; both are
  // needed. Two columns and one row away costs 1.7 + 1 = 2.7. With an empty mask all values stay
  // at Far.
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      float& here = at(x, y);
      if (x > 0) here = std::min(here, at(x - 1, y) + Across);
      if (y > 0) {
        here = std::min(here, at(x, y - 1) + Down);
        if (x > 0) here = std::min(here, at(x - 1, y - 1) + Slant);
        if (x + 1 < PictureWidth) here = std::min(here, at(x + 1, y - 1) + Slant);
      }
    }
  }
  for (int y = PictureHeight - 1; y >= 0; --y) {
    for (int x = PictureWidth - 1; x >= 0; --x) {
      float& here = at(x, y);
      if (x + 1 < PictureWidth) here = std::min(here, at(x + 1, y) + Across);
      if (y + 1 < PictureHeight) {
        here = std::min(here, at(x, y + 1) + Down);
        if (x + 1 < PictureWidth) here = std::min(here, at(x + 1, y + 1) + Slant);
        if (x > 0) here = std::min(here, at(x - 1, y + 1) + Slant);
      }
    }
  }
  return d;
}

void Plant(FreeSpace& space, Props& props, const std::vector<Point>& points, const Reach& reach,
           bool crowd, const std::function<void(int x, int y)>& draw) {
  for (const Point& p : points) {
    if (!space.Free(p.X - reach.Left, p.Y - reach.Up, p.X + reach.Right, p.Y + reach.Down)) {
      continue;
    }
    // The whole reach was tested above, but a crowd reserves just 7 by 6 pixels: a foot at (100,
    // 100) blocks 97..103 by 97..102.
    if (crowd) {
      space.Block(p.X - 3, p.Y - 3, p.X + 3, p.Y + 2);
    } else {
      space.Block(p.X - reach.Left, p.Y - reach.Up, p.X + reach.Right, p.Y + reach.Down);
    }
    // Drawing happens later, in DrawAll, so the closure holds copies of `draw` and the point.
    // Whatever `draw` itself refers to must live until then.
    props.Add(p.Y, [draw, p] { draw(p.X, p.Y); });
  }
}

void Props::Add(int footY, std::function<void()> draw) {
  props_.push_back({footY, static_cast<int>(props_.size()), std::move(draw)});
}

void Props::DrawAll() {
  // std::sort may reorder equals, so Order keeps things with the same foot line in the order they
  // were added.
  std::sort(props_.begin(), props_.end(), [](const Prop& a, const Prop& b) {
    return a.FootY != b.FootY ? a.FootY < b.FootY : a.Order < b.Order;
  });
  for (const Prop& prop : props_) prop.Draw();
  props_.clear();
}
