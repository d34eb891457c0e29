// The game's name in letters of its own, for the title and the start screen.
#pragma once

#include "canvas.h"

// "Runenpfad", centred on centreX with its tallest letters starting at `top`; each pixel of the
// letters' design becomes scale x scale pixels (the letters are 14 pixels high before scaling).
void DrawLogo(Canvas& canvas, int centreX, int top, int scale);
