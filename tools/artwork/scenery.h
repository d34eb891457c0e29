// Strewing scenery over a map: things are put where they fit and drawn back to front.
#pragma once

#include <functional>

#include "canvas.h"
#include "placement.h"

class Scenery {
 public:
  // Nothing goes onto the blocked pixels.
  Scenery(Canvas& canvas, const Mask& blocked, uint32_t seed);

  using Where = std::function<bool(int x, int y)>;
  using Draw = std::function<void(Canvas& canvas, int x, int y, uint32_t hash)>;

  // Candidates strewn at random at least the spacing apart within the rectangle; those that `where`
  // accepts and that fit are drawn at the end. A crowd may overlap itself, as trees in a wood do.
  void Strew(int left, int top, int right, int bottom, int spacing, const Reach& reach, bool crowd,
             const Where& where, const Draw& draw);
  // One thing at one place, if it fits.
  void Put(int x, int y, const Reach& reach, const Draw& draw);
  // One thing of this outline, if none of the outline's pixels is blocked; such things may
  // overlap each other.
  void PutShaped(int x, int y, const Mask& outline, const Draw& draw);
  void Finish();

 private:
  Canvas& canvas_;
  Mask blocked_;
  FreeSpace space_;
  Props props_;
  uint32_t seed_;
  int strewn_ = 0;
};

// Accepts everywhere.
bool Anywhere(int x, int y);
// Accepts a share of the places, scattered at random.
Scenery::Where Sparse(double chance, uint32_t seed);
// Accepts a share of the places between `from` and `to` pixels away from the mask: trees along a
// road, reeds on a bank.
Scenery::Where Beside(const Mask& mask, float from, float to, double chance, uint32_t seed);
// Accepts where a smooth noise rises above the level: patches of woodland and the like.
Scenery::Where Patches(int size, double level, uint32_t seed);
