// How speckled a picture looks: the share of pixels that stand alone among other colours.
#pragma once

#include "canvas.h"

// A pixel stands alone when all eight of its neighbours have other colours than it. A checker
// dither does not count, as its diagonal neighbours match; pixels on the picture's rim have no
// eight neighbours and never count.
bool StandsAlone(const Canvas& canvas, int x, int y);
int LonePixelCount(const Canvas& canvas);
// The lone pixels as a share of all pixels of the picture, 0 to 1.
double LonePixelShare(const Canvas& canvas);
