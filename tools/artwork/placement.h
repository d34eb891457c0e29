// Where scenery may go: free space around the paths and places, and things drawn back to front.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"
#include "platform/geometry.h"

// Answers whether a rectangle holds no blocked pixel, in constant time.
class FreeSpace {
 public:
  explicit FreeSpace(const Mask& blocked);
  bool Free(int left, int top, int right, int bottom) const;
  // Keeps later things out of the rectangle.
  void Block(int left, int top, int right, int bottom);

 private:
  std::vector<int> sums_;  // summed-area table of blocked pixels, (width + 1) x (height + 1)
  std::vector<pc::Box> boxes_;
};

// How far something drawn at a foot point reaches to each side.
struct Reach {
  int Left, Up, Right, Down;
};

using pc::Point;

// Points strewn at random with none closer than `spacing` to another, measured as the eye sees
// it on the screen, where a pixel is 1.37 times as tall as wide; repeatable for the seed.
std::vector<Point> ScatterPoints(int left, int top, int right, int bottom, int spacing,
                                 uint32_t seed);

// How far each pixel of the picture lies from the mask, as the eye sees it on the screen.
std::vector<float> DistanceFrom(const Mask& mask);

class Props;

// Puts a thing at each point where its reach is free and keeps that space for it. A crowd
// keeps only the foot, so crowns may overlap as in a forest.
void Plant(FreeSpace& space, Props& props, const std::vector<Point>& points, const Reach& reach,
           bool crowd, const std::function<void(int x, int y)>& draw);

// Things that stand on the ground, drawn from the back (small y) to the front.
class Props {
 public:
  void Add(int footY, std::function<void()> draw);
  void DrawAll();

 private:
  struct Prop {
    int FootY;
    int Order;
    std::function<void()> Draw;
  };
  std::vector<Prop> props_;
};
