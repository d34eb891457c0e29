// The game's icon for the window and the desktop: a rune stone beside a path.
#include "window_icon.h"

#include "canvas.h"

Icon DrawIcon() {
  Canvas canvas;
  Mask path;
  AddStroke(path, 1, 29, 10, 26, 3);
  AddStroke(path, 10, 26, 20, 28, 3);
  AddStroke(path, 20, 28, 30, 25, 3);
  Blob(canvas, path, Dither(Brown, Yellow, 4), Black);

  // The stone: a grey slab, lit from the upper left, with the rune of the journey cut into it.
  Mask stone;
  AddPolygon(stone, {{9, 2}, {21, 1}, {26, 7}, {25, 25}, {16, 28}, {6, 25}, {5, 8}});
  Blob(canvas, stone, Dither(LightGrey, DarkGrey, 5), Black);
  EdgeLight(canvas, stone, -1, -1, White);
  EdgeLight(canvas, stone, 1, 1, DarkGrey);
  DrawThickLine(canvas, 12, 6, 12, 22, 2, Yellow);
  DrawThickLine(canvas, 12, 6, 19, 10, 2, Yellow);
  DrawThickLine(canvas, 19, 10, 12, 14, 2, Yellow);
  DrawThickLine(canvas, 13, 14, 20, 22, 2, Yellow);

  Mask opaque = stone;
  Join(opaque, path);
  Grow(opaque, 1);
  Icon icon;
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      icon.Colours[y * IconSize + x] = canvas.At(x, y);
      icon.Opaque[y * IconSize + x] = opaque.Has(x, y);
    }
  }
  return icon;
}
