// The last screens: the victory and the farewell.
#pragma once

#include "canvas.h"

// Picture 15.
Canvas DrawVictoryScreen();
// Picture 16.
Canvas DrawFarewellScreen();
