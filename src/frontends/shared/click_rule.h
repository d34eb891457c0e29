// Which clicks of the host's pointer reach the game: only those over the box it keeps its pointer
// in.
#pragma once

#include "platform/geometry.h"

namespace frontend {

// The box the mouse driver holds the game's pointer in now.
pc::Box GamePointerRange();

// Whether the host pointer over screen pixel (x, y) stands over the range. (x, y) may lie off the
// screen: left of it or above it as negative numbers. Only there is the game's pointer drawn under
// the host pointer, and only there does a click count: elsewhere the game's pointer waits at the
// nearest point of its box, and a click would land on whatever lies there (a toolbar button,
// "Ja"), far from where the player clicked. A front end drops such a click; moves and keys go on
// as ever.
bool OverRange(const pc::Box& range, int x, int y);

// The screen pixel under a host position given in pixels of a picture pictureSize long (the
// window's or the page's, counted from the picture's edge), not held on the screen: left of the
// picture it is negative, beyond it screenSize and more.
int ScreenPixelAt(int position, int pictureSize, int screenSize);

}  // namespace frontend
