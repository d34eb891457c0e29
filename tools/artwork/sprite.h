// Small hand-drawn pixel images, written as rows of hex digits.
#pragma once

#include <span>
#include <string_view>

#include "canvas.h"

// One string per row, one hex digit per pixel giving its EGA colour, '.' where the picture below
// shows through.
using Sprite = std::span<const std::string_view>;

int SpriteWidth(Sprite sprite);
int SpriteHeight(Sprite sprite);
void DrawSprite(Canvas& canvas, int left, int top, Sprite sprite);
