// Where scenery may go: free space around the paths and places, and things drawn back to front.
#include "placement.h"

#include <algorithm>

#include "noise.h"

FreeSpace::FreeSpace(const Mask& blocked) {
  const int w = PictureWidth + 1;
  sums_.assign(static_cast<size_t>(w) * (PictureHeight + 1), 0);
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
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
  if (left > right || top > bottom) return true;
  const int w = PictureWidth + 1;
  const int count = sums_[(bottom + 1) * w + right + 1] - sums_[top * w + right + 1] -
                    sums_[(bottom + 1) * w + left] + sums_[top * w + left];
  if (count != 0) return false;
  return std::none_of(boxes_.begin(), boxes_.end(), [&](const Box& box) {
    return box.Left <= right && left <= box.Right && box.Top <= bottom && top <= box.Bottom;
  });
}

void FreeSpace::Block(int left, int top, int right, int bottom) {
  boxes_.push_back({left, top, right, bottom});
}

std::vector<Point> GridPoints(int left, int top, int right, int bottom, int spacing,
                              uint32_t seed) {
  std::vector<Point> points;
  for (int y = top; y <= bottom; y += spacing) {
    for (int x = left; x <= right; x += spacing) {
      const uint32_t h = Hash(x, y, seed);
      const int jx = static_cast<int>(h % spacing), jy = static_cast<int>((h >> 8) % spacing);
      const int px = x + jx - spacing / 2, py = y + jy - spacing / 2;
      if (px >= left && px <= right && py >= top && py <= bottom) points.push_back({px, py});
    }
  }
  return points;
}

void Plant(FreeSpace& space, Props& props, const std::vector<Point>& points, const Reach& reach,
           bool crowd, const std::function<void(int x, int y)>& draw) {
  for (const Point& p : points) {
    if (!space.Free(p.X - reach.Left, p.Y - reach.Up, p.X + reach.Right, p.Y + reach.Down)) {
      continue;
    }
    if (crowd) {
      space.Block(p.X - 3, p.Y - 3, p.X + 3, p.Y + 2);
    } else {
      space.Block(p.X - reach.Left, p.Y - reach.Up, p.X + reach.Right, p.Y + reach.Down);
    }
    props.Add(p.Y, [draw, p] { draw(p.X, p.Y); });
  }
}

void Props::Add(int footY, std::function<void()> draw) {
  props_.push_back({footY, static_cast<int>(props_.size()), std::move(draw)});
}

void Props::DrawAll() {
  std::sort(props_.begin(), props_.end(), [](const Prop& a, const Prop& b) {
    return a.FootY != b.FootY ? a.FootY < b.FootY : a.Order < b.Order;
  });
  for (const Prop& prop : props_) prop.Draw();
  props_.clear();
}
