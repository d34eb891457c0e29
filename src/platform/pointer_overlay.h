// What the monitor shows: the visible page with the mouse pointer drawn over it.
#pragma once

#include "platform/display.h"

namespace pc {

// Copies the visible page into frame and, while the driver shows the pointer, draws its shape
// with the hot spot at the pointer's position: the screen mask ANDed, then the cursor mask XORed.
void ComposeVisibleFrame(Page& frame);

}  // namespace pc
