// Strewing scenery over a map.
#include "scenery.h"

#include <memory>
#include <vector>

#include "noise.h"

// Places are chosen at once but drawing waits: what fits is queued in props_ as a closure, and the
// canvas stays untouched until Finish. The closures capture this, so the object must stay alive
// and unmoved until then. Placing calls mix a running count into the seed, so adding or reordering
// them changes the look of later ones.
Scenery::Scenery(Canvas& canvas, const Mask& blocked, uint32_t seed)
    : canvas_(canvas), blocked_(blocked), space_(blocked), seed_(seed) {}

void Scenery::Strew(int left, int top, int right, int bottom, int spacing, const Reach& reach,
                    bool crowd, const Where& where, const Draw& draw) {
  // With seed_ 75 the first call gets 75 * 31 + 1 = 2326, the next 2327.
  const uint32_t seed = seed_ * 31 + static_cast<uint32_t>(++strewn_);
  std::vector<Point> points;
  for (const Point& p : ScatterPoints(left, top, right, bottom, spacing, seed)) {
    if (where(p.X, p.Y)) points.push_back(p);
  }
  Plant(space_, props_, points, reach, crowd,
        [this, draw, seed](int x, int y) { draw(canvas_, x, y, Hash(x, y, seed)); });
}

void Scenery::Put(int x, int y, const Reach& reach, const Draw& draw) {
  const uint32_t seed = seed_ * 31 + static_cast<uint32_t>(++strewn_);
  Plant(space_, props_, {{x, y}}, reach, false,
        [this, draw, seed](int px, int py) { draw(canvas_, px, py, Hash(px, py, seed)); });
}

void Scenery::PutShaped(int x, int y, const Mask& outline, const Draw& draw) {
  for (int py = outline.Top; py <= outline.Bottom; ++py) {
    for (int px = outline.Left; px <= outline.Right; ++px) {
      // Tests blocked_, not space_, so things placed earlier don't stop it; call this before
      // strewing the smaller things that must keep away.
      if (outline.Has(px, py) && blocked_.Has(px, py)) return;
    }
  }
  // Shaped things may overlap one another, as peaks of a range do; smaller things keep away.
  space_.Block(outline.Left, outline.Top, outline.Right, outline.Bottom);
  const uint32_t seed = seed_ * 31 + static_cast<uint32_t>(++strewn_);
  props_.Add(y, [this, draw, seed, x, y] { draw(canvas_, x, y, Hash(x, y, seed)); });
}

void Scenery::Finish() { props_.DrawAll(); }

bool Anywhere(int, int) { return true; }

Scenery::Where Sparse(double chance, uint32_t seed) {
  return [=](int x, int y) { return PixelNoise(x, y, seed) < chance; };
}

Scenery::Where Patches(int size, double level, uint32_t seed) {
  return [=](int x, int y) { return SmoothNoise(x, y, size, seed) > level; };
}

Scenery::Where Beside(const Mask& mask, float from, float to, double chance, uint32_t seed) {
  // Measured once, from the mask as it is now; copies of the returned function share the one
  // table.
  auto distance = std::make_shared<const std::vector<float>>(DistanceFrom(mask));
  return [=](int x, int y) {
    // Keeps the index below within the table.
    if (!Canvas::Inside(x, y)) return false;
    const float d = (*distance)[y * PictureWidth + x];
    return d >= from && d <= to && PixelNoise(x, y, seed) < chance;
  };
}
