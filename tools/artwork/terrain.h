// The things that stand in the landscape: trees, rocks, mountains and the pieces of wild places.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "grounds.h"
#include "placement.h"

// Scenery standing on the ground at its foot point (x, y); `size` scales it.
// Each reports how far it reaches, so the placement can keep paths and places clear.
Reach TreeReach(int size);
// A shaded tree stands in the gloom under a forest roof.
void DrawTree(Canvas& canvas, int x, int y, int size, uint32_t seed, bool shaded = false);
// A leafy tree of one of several builds, picked by the seed.
Reach LeafyTreeReach(int size);
void DrawLeafyTree(Canvas& canvas, int x, int y, int size, uint32_t seed, bool shaded = false);
Reach PineReach(int size);
void DrawPine(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach BushReach(int size);
void DrawBush(Canvas& canvas, int x, int y, int size, uint8_t berries, bool shaded = false);
Reach RockReach(int size);
void DrawRock(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach PalmReach(int size);
void DrawPalm(Canvas& canvas, int x, int y, int size, bool leanLeft);
Reach DeadTreeReach(int size);
void DrawDeadTree(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach ReedsReach();
void DrawReeds(Canvas& canvas, int x, int y);
Reach TombReach();
void DrawTomb(Canvas& canvas, int x, int y, uint32_t seed);
Reach CrystalReach(int size);
void DrawCrystal(Canvas& canvas, int x, int y, int size, uint8_t light, uint8_t dark);
Reach SpireReach(int size);
// A stalagmite, or a spire of black rock.
void DrawSpire(Canvas& canvas, int x, int y, int size, uint8_t light, uint8_t dark);
Reach ColumnReach(int height);
void DrawBrokenColumn(Canvas& canvas, int x, int y, int height, uint32_t seed);
// A mountain's outline, with its foot centred on (x, y).
Mask MountainShape(int x, int y, int halfWidth, int height, uint32_t seed);
void DrawMountain(Canvas& canvas, int x, int y, int halfWidth, int height, bool snow,
                  uint32_t seed);
// A green hill with its foot centred on (x, y), and its outline: a round dome (kind 0), a long
// ridge (1) or two humps (2).
Mask HillShape(int x, int y, int halfWidth, int height, int kind);
void DrawHill(Canvas& canvas, int x, int y, int halfWidth, int height, int kind);
