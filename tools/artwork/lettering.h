// Large lettering for titles: the game's font scaled up, with a gradient, a border and a shadow.
#pragma once

#include <string_view>

#include "canvas.h"

// The text's centre line is centreX; its top is y.
void DrawTitle(Canvas& canvas, int centreX, int y, std::string_view utf8, int scale, uint8_t upper,
               uint8_t lower, uint8_t border);
