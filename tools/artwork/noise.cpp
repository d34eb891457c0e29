// Deterministic noise and a small number sequence for textures and scattering.
#include "noise.h"

#include <cmath>

// Unsigned arithmetic wraps, so negative coordinates are fine. x and y enter at different stages,
// which keeps (1, 2) and (2, 1) from being mirrored.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13 | h >> 19) * 5u + 0xE6546B64u;
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The upper 24 bits over 2^24, so the largest result stays just below 1.
double PixelNoise(int x, int y, uint32_t seed) { return (Hash(x, y, seed) >> 8) / 16777216.0; }

double SmoothNoise(int x, int y, int size, uint32_t seed) {
  // Floor, not truncation: x = -1 at size 10 gives cell -1 and fx 0.9.
  const int cx = static_cast<int>(std::floor(double(x) / size));
  const int cy = static_cast<int>(std::floor(double(y) / size));
  const double fx = double(x) / size - cx, fy = double(y) / size - cy;
  // The curve is flat at 0 and 1, hiding the cell borders.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = PixelNoise(cx, cy, seed), b = PixelNoise(cx + 1, cy, seed);
  const double c = PixelNoise(cx, cy + 1, seed), d = PixelNoise(cx + 1, cy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Zero would stay zero; seed 0 starts from 1.
uint32_t Sequence::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}
