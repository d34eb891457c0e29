// The landscape's grounds and waters, and the small details strewn over them.
#pragma once

#include <cstdint>

#include "canvas.h"

// Grounds: dithered textures that vary gently across the picture.
Ink Meadow(uint32_t seed);
Ink ForestFloor(uint32_t seed);
Ink Sand(uint32_t seed);
Ink Farmland(uint32_t seed);
Ink RockGround(uint32_t seed);
Ink DeepWater(uint32_t seed);
Ink Marsh(uint32_t seed);
Ink CaveFloor(uint32_t seed);
Ink GraveGround(uint32_t seed);
Ink Flagstones(uint32_t seed);

// Water with a shore: the area is painted deep inside and shallow along its rim, and a band of
// beach (or mud) is laid around it on the land.
void DrawWater(Canvas& canvas, const Mask& water, const Ink& shore, int shoreWidth, uint32_t seed);
// The part of the area at least `depth` pixels from its rim.
Mask Inner(const Mask& area, int depth);
// The mask without its pieces smaller than `least` pixels.
Mask WithoutSpecks(const Mask& mask, int least);
// Blackens the shape in a dither of the level: a shadow on whatever lies below.
void Shade(Canvas& canvas, const Mask& mask, int level);

// Tiny ground details without a footprint of their own.
void DrawFlowers(Canvas& canvas, const Mask& area, int count, uint32_t seed);
void DrawTufts(Canvas& canvas, const Mask& area, int count, uint8_t colour, uint32_t seed);
void DrawWaves(Canvas& canvas, const Mask& water, int count, uint32_t seed);
