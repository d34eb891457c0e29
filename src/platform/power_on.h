// Switching the emulated PC on: every part of it as it starts.
#pragma once

namespace pc {

// Both pages black with the drawing state of the start, the keyboard buffer empty, the mouse
// driver present in its default state and the random generator unseeded. The host stays plugged
// in: the front end chooses it before the game starts.
void PowerOn();

}  // namespace pc
