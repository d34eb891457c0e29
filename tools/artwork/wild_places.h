// The five wild places below the main maps, each drawn around its paths.
#pragma once

#include "board_geometry.h"
#include "canvas.h"

void DrawSwamp(Canvas& canvas, const Mask& clear, Mask& water);
void DrawMines(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water);
void DrawRuins(Canvas& canvas, const Mask& clear, Mask& water);
void DrawFieldOfTheDead(Canvas& canvas, const Mask& clear, Mask& water);
void DrawFireMountain(Canvas& canvas, const MapGeometry& geometry, const Mask& clear, Mask& water);
