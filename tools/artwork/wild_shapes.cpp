// Shapes the wild places share: pools, streams, mist and what a flood fill reaches.
#include "wild_shapes.h"

#include <cmath>
#include <vector>

#include "landscape.h"
#include "noise.h"
#include "terrain.h"

// The pixels of `allowed` that can be reached from `from` in steps through `allowed`.
Mask Reached(const Mask& from, const Mask& allowed) {
  Mask reached;
  std::vector<Point> frontier;
  for (int y = from.Top; y <= from.Bottom; ++y) {
    for (int x = from.Left; x <= from.Right; ++x) {
      if (from.Has(x, y)) frontier.push_back({x, y});
    }
  }
  while (!frontier.empty()) {
    const Point p = frontier.back();
    frontier.pop_back();
    for (const Point& d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
      const int x = p.X + d.X, y = p.Y + d.Y;
      if (allowed.Has(x, y) && !reached.Has(x, y) && !from.Has(x, y)) {
        reached.Add(x, y);
        frontier.push_back({x, y});
      }
    }
  }
  return reached;
}

// Where a smooth noise dips, away from everything that must stay clear.
Mask Pools(const Mask& clear, int size, double level, uint32_t seed) {
  Mask keep = clear;
  Grow(keep, 4);
  Mask pools;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (SmoothNoise(x, y, size, seed) < level && !keep.Has(x, y)) pools.Add(x, y);
    }
  }
  return pools;
}

// Winding streams where a smooth noise crosses its middle, broken where the paths run.
Mask Streams(const Mask& clear, int size, double width, uint32_t seed) {
  Mask keep = clear;
  Grow(keep, 3);
  Mask streams;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      if (std::abs(SmoothNoise(x, y, size, seed) - 0.5) < width && !keep.Has(x, y)) {
        streams.Add(x, y);
      }
    }
  }
  return streams;
}

// Thin veils of mist drifting over the land, never over the paths.
void Mist(Canvas& canvas, const Mask& clear, uint32_t seed) {
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // The veils thicken gradually from their edges, so they drift rather than stand.
      const double veil = SmoothNoise(x, y * 3, 90, seed);
      const int level = static_cast<int>((veil - 0.6) * 36);
      if (level > 0 && !clear.Has(x, y) && DitherOn(x, y, std::min(level, 5))) {
        canvas.Set(x, y, LightGrey);
      }
    }
  }
}

Scenery::Draw DeadTree() {
  return [](Canvas& c, int x, int y, uint32_t h) {
    DrawDeadTree(c, x, y, static_cast<int>(h % 3), h);
  };
}
