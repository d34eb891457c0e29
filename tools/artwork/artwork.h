// Every picture of the game, by number.
#pragma once

#include "canvas.h"

bool CanDraw(int number);
// The picture as the game shows it; the same number always gives the same pixels.
Canvas DrawPicture(int number);
