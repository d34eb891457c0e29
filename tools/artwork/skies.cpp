// Skies and far horizons for the scenes seen from the side.
#include "skies.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

void DrawSky(Canvas& canvas, int top, int bottom, SkyKind kind) {
  struct Band {
    uint8_t Upper, Lower;
  };
  // From the top of the sky down to the horizon, each band dithers into the next colour.
  const Band night[] = {{Black, Blue}, {Blue, Blue}, {Blue, Magenta}};
  const Band dusk[] = {{Blue, Magenta}, {Magenta, Red}, {Red, LightRed}, {LightRed, Yellow}};
  const Band day[] = {{Blue, LightBlue}, {LightBlue, LightBlue}, {LightBlue, LightCyan}};
  const Band* bands = kind == SkyKind::Night ? night : (kind == SkyKind::Dusk ? dusk : day);
  const int count = kind == SkyKind::Dusk ? 4 : 3;
  const int height = bottom - top + 1;
  FillRect(canvas, 0, top, PictureWidth - 1, bottom, [=](int x, int y) -> uint8_t {
    const double t = double(y - top) / height * count;
    const int band = std::min(static_cast<int>(t), count - 1);
    const int level = static_cast<int>((t - band) * 16);
    return DitherOn(x, y, level) ? bands[band].Lower : bands[band].Upper;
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

void DrawCloud(Canvas& canvas, int x, int y, int width, uint8_t light, uint8_t dark) {
  Mask cloud;
  const int h = width / 5;
  AddEllipse(cloud, x, y, width / 2, h / 2);
  AddEllipse(cloud, x - width / 5, y - h / 3, width / 4, h / 2);
  AddEllipse(cloud, x + width / 6, y - h / 2, width / 4, h * 2 / 3);
  Paint(canvas, cloud, [=](int px, int py) -> uint8_t {
    if (py > y + h / 5) return DitherOn(px, py, 8) ? dark : light;
    return light;
  });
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
