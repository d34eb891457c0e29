// Skies and far horizons for the scenes seen from the side.
#include "skies.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

void DrawSky(Canvas& canvas, int top, int bottom, SkyKind kind) {
  const int height = bottom - top + 1;
  FillRect(canvas, 0, top, PictureWidth - 1, bottom, [=](int x, int y) -> uint8_t {
    // Long, gentle waves in the tone keep the dither steps from lining up into bands.
    const double t = double(y - top) / height + std::sin(x * 0.031 + y * 0.07) * 0.012 +
                     (SmoothNoise(x, y, 24, 7) - 0.5) * 0.03;
    switch (kind) {
      case SkyKind::Night:
        return Ramp(x, y, t * t, {Black, Blue, Blue, LightBlue});
      case SkyKind::Dusk:
        return Ramp(x, y, t, {Blue, Magenta, Red, LightRed, Yellow});
      default:
        return Ramp(x, y, t, {Blue, LightBlue, LightBlue, LightCyan});
    }
  });
}

void DrawStars(Canvas& canvas, int top, int bottom, int count, uint32_t seed) {
  Sequence sequence(seed);
  for (int i = 0; i < count; ++i) {
    const int x = sequence.Below(PictureWidth), y = top + sequence.Below(bottom - top + 1);
    const int kind = sequence.Below(10);
    canvas.Set(x, y, kind < 6 ? LightGrey : White);
    if (kind == 9) {
      canvas.Set(x - 1, y, LightBlue);
      canvas.Set(x + 1, y, LightBlue);
      canvas.Set(x, y - 1, LightBlue);
      canvas.Set(x, y + 1, LightBlue);
    }
  }
}

void DrawMoon(Canvas& canvas, int x, int y, int radius) {
  Mask halo;
  AddEllipse(halo, x, y, radius + 4, radius + 4);
  Paint(canvas, halo, [&canvas](int px, int py) -> uint8_t {
    return DitherOn(px, py, 3) ? LightBlue : canvas.At(px, py);
  });
  Mask moon;
  AddEllipse(moon, x, y, radius, radius);
  Paint(canvas, moon, [=](int px, int py) -> uint8_t {
    const double spots = SmoothNoise(px, py, 4, 9);
    if (spots > 0.7) return LightGrey;
    return (px - x) + (py - y) > radius / 2 && DitherOn(px, py, 6) ? LightGrey : White;
  });
}

void DrawSun(Canvas& canvas, int x, int y, int radius) {
  Mask glow;
  AddEllipse(glow, x, y, radius + 6, radius + 6);
  Paint(canvas, glow, [&canvas](int px, int py) -> uint8_t {
    return DitherOn(px, py, 6) ? Yellow : canvas.At(px, py);
  });
  FillEllipse(canvas, x, y, radius, radius, Dither(Yellow, White, 4));
}

// A heaped cloud with a flat underside: lit on its upper left, shadowed below.
void DrawCloud(Canvas& canvas, int x, int y, int width, uint8_t light, uint8_t dark) {
  Mask cloud;
  const int h = width / 5;
  const uint32_t seed = Hash(x, y, 31);
  for (int i = 0; i < 6; ++i) {
    const double u = i / 5.0 - 0.5;
    const int r = static_cast<int>((0.5 - std::abs(u) * 0.55) * width / 3.2) +
                  static_cast<int>((seed >> (i * 3)) % 5);
    AddEllipse(cloud, x + static_cast<int>(u * width * 0.75), y - r / 2, r * 3 / 2, r);
  }
  AddEllipse(cloud, x, y, width / 2, h / 3);
  for (int py = y + h / 4; py <= cloud.Bottom; ++py) {
    for (int px = cloud.Left; px <= cloud.Right; ++px) cloud.Remove(px, py);
  }
  const int top = cloud.Top, base = y + h / 4;
  Paint(canvas, cloud, [=](int px, int py) -> uint8_t {
    const double t = double(py - top) / std::max(1, base - top) + (px - x) * 0.6 / width;
    return Ramp(px, py, t - 0.25, {light, light, dark});
  });
  EdgeLight(canvas, cloud, 0, -1, White);
  EdgeLight(canvas, cloud, 0, 1, dark);
}

void DrawRidge(Canvas& canvas, int base, int height, int roughness, const Ink& ink, uint8_t outline,
               uint32_t seed) {
  Mask ridge;
  for (int x = 0; x < PictureWidth; ++x) {
    const double shape = SmoothNoise(x, 0, roughness, seed) * 0.75 +
                         SmoothNoise(x, 0, roughness / 4 + 1, seed + 1) * 0.25;
    const int top = base - static_cast<int>(shape * height);
    for (int y = top; y <= base; ++y) ridge.Add(x, y);
  }
  Paint(canvas, ridge, ink);
  EdgeLight(canvas, ridge, 0, -1, outline);
}
