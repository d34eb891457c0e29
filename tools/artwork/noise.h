// Deterministic noise and number sequences for textures and scattering.
#pragma once

#include <cstdint>

uint32_t Hash(int x, int y, uint32_t seed);
// 0 <= value < 1, one independent value per pixel.
double PixelNoise(int x, int y, uint32_t seed);
// 0 <= value < 1, varying smoothly over about `size` pixels.
double SmoothNoise(int x, int y, int size, uint32_t seed);

// A repeatable sequence of numbers for placing things.
class Sequence {
 public:
  explicit Sequence(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  uint32_t Next();
  // 0 .. n - 1
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};
