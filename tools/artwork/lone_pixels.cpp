// How speckled a picture looks: the share of pixels that stand alone among other colours.
#include "lone_pixels.h"

bool StandsAlone(const Canvas& canvas, int x, int y) {
  if (x < 1 || y < 1 || x >= PictureWidth - 1 || y >= PictureHeight - 1) return false;
  const uint8_t colour = canvas.At(x, y);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && canvas.At(x + dx, y + dy) == colour) return false;
    }
  }
  return true;
}

int LonePixelCount(const Canvas& canvas) {
  int count = 0;
  for (int y = 1; y < PictureHeight - 1; ++y) {
    for (int x = 1; x < PictureWidth - 1; ++x) count += StandsAlone(canvas, x, y);
  }
  return count;
}

double LonePixelShare(const Canvas& canvas) {
  return double(LonePixelCount(canvas)) / (PictureWidth * PictureHeight);
}
