// Shapes the wild places share: pools, streams, mist and what a flood fill reaches.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "placement.h"
#include "scenery.h"

// The pixels of `allowed` that can be reached from `from` in steps through `allowed`.
Mask Reached(const Mask& from, const Mask& allowed);
// The mask with its ragged edges smoothed: each pass keeps the pixels most of whose 3x3
// neighbourhood belongs to it.
Mask Smoothed(const Mask& mask, int passes);
// Where a smooth noise dips, rounding off before everything that must stay clear.
Mask Pools(const Mask& clear, int size, double level, uint32_t seed);
// Winding streams where a smooth noise crosses its middle, broken where the paths run.
Mask Streams(const Mask& clear, int size, double width, uint32_t seed);
// Soft banks of mist lying low over the land, thinning out before the paths.
// `cover` is about the share of the land they lie on.
void Mist(Canvas& canvas, const Mask& clear, double cover, uint32_t seed);
// A dead tree of a size picked by the hash.
Scenery::Draw DeadTree();
