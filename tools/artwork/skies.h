// Skies and far horizons for the scenes seen from the side.
#pragma once

#include <cstdint>

#include "canvas.h"

// A sky from `top` to `bottom`, darker above: night blue, a festive night glowing red at the
// horizon, dusk red or a clear day.
enum class SkyKind { Night, Festive, Dusk, Day };
void DrawSky(Canvas& canvas, int top, int bottom, SkyKind kind);
void DrawStars(Canvas& canvas, int top, int bottom, int count, uint32_t seed);
void DrawMoon(Canvas& canvas, int x, int y, int radius);
void DrawSun(Canvas& canvas, int x, int y, int radius);
void DrawCloud(Canvas& canvas, int x, int y, int width, uint8_t light, uint8_t dark);
// A ridge of hills or mountains from the left edge to the right, its lowest line at `base`.
void DrawRidge(Canvas& canvas, int base, int height, int roughness, const Ink& ink, uint8_t outline,
               uint32_t seed);
