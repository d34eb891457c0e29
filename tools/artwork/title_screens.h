// The first two screens: the title and the quiet background of the start questions.
#pragma once

#include "canvas.h"

// Picture 14.
Canvas DrawTitleScreen();
// Picture 13: the questions of a new game appear on the message line below it.
Canvas DrawStartScreen();
