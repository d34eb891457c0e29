// Scene pictures: the one way a background reaches the screen.
#pragma once

#include <cstdint>

// Shows picture n unless it is already shown; records it as ShownPicture and as the current
// hero's Picture; afterwards the pointer is hidden and confined to the toolbar row.
void ShowPicture(uint8_t n);
