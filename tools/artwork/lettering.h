// Titles in the game's own display letters, for the title, start, map and ending screens.
#pragma once

#include <string_view>

#include "canvas.h"

// The text centred on centreX with its capitals starting at `top`; each pixel of the letters'
// design becomes scale x scale pixels (capitals are 11 pixels high before scaling, descenders
// reach 3 lower). Letters without a design are left out as blanks.
void DrawTitle(Canvas& canvas, int centreX, int top, std::string_view text, int scale);
