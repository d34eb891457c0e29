// Drawing hand-drawn pixel images.
#include "sprite.h"

// Sprites are drawn row by row at the width of the first row, so every row must be at least that
// long.
int SpriteWidth(Sprite sprite) {
  return sprite.empty() ? 0 : static_cast<int>(sprite.front().size());
}

int SpriteHeight(Sprite sprite) { return static_cast<int>(sprite.size()); }

void DrawSprite(Canvas& canvas, int left, int top, Sprite sprite) {
  for (int row = 0; row < SpriteHeight(sprite); ++row) {
    for (int column = 0; column < SpriteWidth(sprite); ++column) {
      const char c = sprite[row][column];
      if (c == '.') continue;
      // Hex letters must be upper case: 'A' gives 10, 'F' 15.
      canvas.Set(left + column, top + row, static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10));
    }
  }
}
