// The landscape's materials and the things that stand in it.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "placement.h"

// Grounds: dithered textures that vary gently across the picture.
Ink Meadow(uint32_t seed);
Ink ForestFloor(uint32_t seed);
Ink Sand(uint32_t seed);
Ink Farmland(uint32_t seed);
Ink RockGround(uint32_t seed);
Ink DeepWater(uint32_t seed);
Ink Marsh(uint32_t seed);
Ink CaveFloor(uint32_t seed);
Ink AshGround(uint32_t seed);
Ink GraveGround(uint32_t seed);
Ink Flagstones(uint32_t seed);
Ink Lava(uint32_t seed);

// Water with a shore: the area is painted deep inside and shallow along its rim, and a band of
// beach (or mud) is laid around it on the land.
void DrawWater(Canvas& canvas, const Mask& water, const Ink& shore, int shoreWidth, uint32_t seed);
// Blackens every other pixel of the shape: a shadow on whatever lies below.
void Shade(Canvas& canvas, const Mask& mask, int level);

// Scenery standing on the ground at its foot point (x, y); `size` scales it.
// Each reports how far it reaches, so the placement can keep paths and places clear.
Reach TreeReach(int size);
void DrawTree(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach PineReach(int size);
void DrawPine(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach BushReach(int size);
void DrawBush(Canvas& canvas, int x, int y, int size, uint8_t berries);
Reach RockReach(int size);
void DrawRock(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach PalmReach(int size);
void DrawPalm(Canvas& canvas, int x, int y, int size, bool leanLeft);
Reach DeadTreeReach(int size);
void DrawDeadTree(Canvas& canvas, int x, int y, int size, uint32_t seed);
Reach ReedsReach();
void DrawReeds(Canvas& canvas, int x, int y);
Reach TombReach();
void DrawTomb(Canvas& canvas, int x, int y, bool cross);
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
// A rounded green hill with its foot centred on (x, y), and its outline.
Mask HillShape(int x, int y, int halfWidth, int height);
void DrawHill(Canvas& canvas, int x, int y, int halfWidth, int height);

// Tiny ground details without a footprint of their own.
void DrawFlowers(Canvas& canvas, const Mask& area, int count, uint32_t seed);
void DrawTufts(Canvas& canvas, const Mask& area, int count, uint8_t colour, uint32_t seed);
void DrawWaves(Canvas& canvas, const Mask& water, int count, uint32_t seed);
