// A point and a box in screen pixels, for the game, its front ends and the picture generator.
#pragma once

namespace pc {

struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

// Its edges belong to it: the box from 10 to 45 is 36 pixels wide.
struct Box {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr bool Contains(int x, int y) const {
    return x >= Left && x <= Right && y >= Top && y <= Bottom;
  }
  constexpr bool Contains(Point point) const { return Contains(point.X, point.Y); }
  constexpr bool Empty() const { return Left > Right || Top > Bottom; }
  bool operator==(const Box&) const = default;
};

}  // namespace pc
