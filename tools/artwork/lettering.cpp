// Large lettering for titles.
#include "lettering.h"

void DrawTitle(Canvas& canvas, int centreX, int y, std::string_view utf8, int scale, uint8_t upper,
               uint8_t lower, uint8_t border) {
  const int x = centreX - TextWidth(utf8, scale) / 2;
  const int height = 8 * scale;
  const Mask shadow = TextMask(x + scale / 2 + 1, y + scale / 2 + 1, utf8, scale);
  Mask outer = shadow;
  Grow(outer, 1);
  Paint(canvas, outer, Solid(Black));
  Mask letters = TextMask(x, y, utf8, scale);
  Mask rim = letters;
  Grow(rim, scale > 2 ? 2 : 1);
  Paint(canvas, rim, Solid(border));
  Paint(canvas, letters, [=](int px, int py) -> uint8_t {
    const int level = (py - y) * 16 / height;
    return DitherOn(px, py, level) ? lower : upper;
  });
  // A glint along the top of every stroke.
  EdgeLight(canvas, letters, 0, -1, White);
}
