// Shapes the wild places share: pools, streams, mist and what a flood fill reaches.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "scenery.h"

// The pixels of `allowed` that can be reached from `from` in steps through `allowed`.
Mask Reached(const Mask& from, const Mask& allowed);
// Where a smooth noise dips, away from everything that must stay clear.
Mask Pools(const Mask& clear, int size, double level, uint32_t seed);
// Winding streams where a smooth noise crosses its middle, broken where the paths run.
Mask Streams(const Mask& clear, int size, double width, uint32_t seed);
// Thin veils of mist drifting over the land, never over the paths.
void Mist(Canvas& canvas, const Mask& clear, uint32_t seed);
// A dead tree of a size picked by the hash.
Scenery::Draw DeadTree();
