// Skies and far horizons for the scenes seen from the side.
#include "skies.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "noise.h"

namespace {

// Bands of sky from the top down, each a share of the height, narrowing towards the horizon.
struct Band {
  uint8_t Colour;
  double Share;
};
constexpr Band NightBands[] = {{Black, 0.5}, {Blue, 0.32}, {LightBlue, 0.18}};
constexpr Band FestiveBands[] = {{Black, 0.46}, {Blue, 0.36}, {Magenta, 0.12}, {Red, 0.06}};
constexpr Band DuskBands[] = {
    {Blue, 0.24}, {Magenta, 0.24}, {Red, 0.2}, {LightRed, 0.18}, {Yellow, 0.14}};
constexpr Band DayBands[] = {{Blue, 0.22}, {LightBlue, 0.6}, {LightCyan, 0.18}};

}  // namespace

void DrawSky(Canvas& canvas, int top, int bottom, SkyKind kind) {
  const int height = bottom - top + 1;
  std::span<const Band> bands = DayBands;
  if (kind == SkyKind::Night) bands = NightBands;
  if (kind == SkyKind::Festive) bands = FestiveBands;
  if (kind == SkyKind::Dusk) bands = DuskBands;
  FillRect(canvas, 0, top, PictureWidth - 1, bottom, [=](int x, int y) -> uint8_t {
    // Each band meets the next in a checker strip a few lines high, its edges wavering.
    double edge = top;
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
      edge += bands[i].Share * height;
      const double wave = (SmoothNoise(x, 0, 90, static_cast<uint32_t>(17 + i)) - 0.5) * 14 +
                          (SmoothNoise(x, y, 18, static_cast<uint32_t>(7 + i)) - 0.5) * 5;
      const double strip = 2 + bands[i].Share * height * 0.05;
      if (y < edge + wave - strip) return bands[i].Colour;
      if (y < edge + wave + strip) return !Checker(x, y) ? bands[i + 1].Colour : bands[i].Colour;
    }
    return bands.back().Colour;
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
  // A faint ring of light in the air around it, as a checker over the dark sky.
  Mask halo;
  AddRound(halo, x, y, radius + 5);
  Paint(canvas, halo, [&canvas](int px, int py) -> uint8_t {
    const uint8_t sky = canvas.At(px, py);
    return !Checker(px, py) && (sky == Black || sky == Blue) ? LightBlue : sky;
  });
  Mask moon;
  AddRound(moon, x, y, radius);
  Paint(canvas, moon, [=](int px, int py) -> uint8_t {
    // Lit from the upper left: the far side turns grey, with a checker where light meets shade.
    const double dx = (px - x) / (radius + 0.5), dy = (py - y) * PixelAspect / (radius + 0.5);
    const double shade = dx * 0.7 + dy * 0.5 + (SmoothNoise(px, py, 5, 8) - 0.5) * 0.2;
    if (shade > 0.62) return LightGrey;
    // The seas: a few grey patches of a few pixels each, round on the screen.
    const double sea =
        SmoothNoise(px * 10 / 14, static_cast<int>(py * PixelAspect * 10 / 14), 6, 9);
    if (sea > 0.7) return LightGrey;
    if (shade > 0.5 || sea > 0.64) return !Checker(px, py) ? LightGrey : White;
    return White;
  });
}

void DrawSun(Canvas& canvas, int x, int y, int radius) {
  // Its glare on the sky: a ring of checker, then the disc with a white-hot middle.
  Mask glow;
  AddRound(glow, x, y, radius + 6);
  Paint(canvas, glow, [&canvas](int px, int py) -> uint8_t {
    return !Checker(px, py) ? Yellow : canvas.At(px, py);
  });
  FillRound(canvas, x, y, radius + 2,
            [](int px, int py) -> uint8_t { return !Checker(px, py) ? White : Yellow; });
  FillRound(canvas, x, y, radius, Solid(Yellow));
  FillRound(canvas, x - radius / 4, y - radius / 5, radius * 2 / 3, Solid(White));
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
    return StepRamp(px, py, t - 0.25, {light, light, dark}, 0.3);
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
