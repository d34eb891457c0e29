// Single sights that give a map its character: a volcano, a windmill, a lighthouse, a ship.
#pragma once

#include "canvas.h"
#include "placement.h"

// Base centre (x, y); the crater lies `height` above it.
void DrawVolcano(Canvas& canvas, int x, int y, int halfWidth, int height);
void DrawWindmill(Canvas& canvas, int x, int y);
void DrawLighthouse(Canvas& canvas, int x, int y);
void DrawShip(Canvas& canvas, int x, int y);
void DrawSeaSerpent(Canvas& canvas, int x, int y);
// A gorge through the rock, spanned by a bridge at bridgeX; its shape is laid into `gorge`.
void DrawGorge(Canvas& canvas, int left, int top, int right, int bottom, int bridgeX, Mask& gorge);
// A field of crops within a hedge.
void DrawCropField(Canvas& canvas, int left, int top, int right, int bottom, uint32_t seed);
// A cottage, red-roofed or grey; (x, y) is the foot of its door.
Reach CottageReach();
void DrawCottage(Canvas& canvas, int x, int y, bool redRoof);
// A farm: a cottage, a barn, a haystack and a paddock of sheep; (x, y) is the cottage's door.
Reach FarmsteadReach();
void DrawFarmstead(Canvas& canvas, int x, int y);
