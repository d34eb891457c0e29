// The pictures on the toolbar buttons, 16x12 pixels each.
#pragma once

#include "sprite.h"

// Buttons 1..10; entry 0 is unused.
Sprite ButtonIcon(int button);
