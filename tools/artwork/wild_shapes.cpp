// Shapes the wild places share: pools, streams, mist and what a flood fill reaches.
#include "wild_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grounds.h"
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

Mask Smoothed(const Mask& mask, int passes) {
  Mask smooth = mask;
  for (int pass = 0; pass < passes; ++pass) {
    const Mask before = smooth;
    smooth = Mask{};
    for (int y = before.Top - 1; y <= before.Bottom + 1; ++y) {
      for (int x = before.Left - 1; x <= before.Right + 1; ++x) {
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) count += before.Has(x + dx, y + dy);
        }
        if (count >= 5) smooth.Add(x, y);
      }
    }
  }
  return smooth;
}

Mask Pools(const Mask& clear, int size, double level, uint32_t seed) {
  // Near what must stay clear the water level sinks, so the pools round off before it instead of
  // being cut straight.
  const std::vector<float> distance = DistanceFrom(clear);
  Mask pools;
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // The shore wanders, so it never runs along the straight side of what it keeps clear of.
      const double wander = SmoothNoise(x, y, 11, seed + 1) * 16;
      const double room =
          std::clamp((distance[y * PictureWidth + x] - 4 - wander) / 18.0, 0.0, 1.0);
      // Sampled turned and with a finer layer, so no shore follows the noise's grid.
      const int u = x + y * 2 / 3, v = y * 137 / 100 - x / 3;
      const double depth =
          SmoothNoise(u, v, size, seed) * 0.8 + SmoothNoise(x, y, size / 3, seed + 3) * 0.2;
      if (depth < level * std::sqrt(room)) pools.Add(x, y);
    }
  }
  return WithoutSpecks(Smoothed(pools, 2), 30);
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

void Mist(Canvas& canvas, const Mask& clear, double cover, uint32_t seed) {
  const std::vector<float> distance = DistanceFrom(clear);
  for (int y = 0; y <= LandBottom; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      // Long low banks, thinning towards their edges and before the paths.
      const double wander = SmoothNoise(x, y, 13, seed + 2) * 12;
      const double room =
          std::clamp((distance[y * PictureWidth + x] - 2 - wander) / 14.0, 0.0, 1.0);
      const double bank = (SmoothNoise(x, y * 5, 120, seed) * 0.8 +
                           SmoothNoise(x, y * 2, 30, seed + 1) * 0.2 - (1 - cover)) *
                          room;
      if (bank > 0.3 || (bank > 0.06 && Checker(x, y))) canvas.Set(x, y, LightGrey);
    }
  }
}

Scenery::Draw DeadTree() {
  return [](Canvas& c, int x, int y, uint32_t h) {
    DrawDeadTree(c, x, y, 1 + static_cast<int>(h % 2), h);
  };
}
