// Switching the machine on: the emulated PC and the screen layer's own state over it.
#pragma once

// The PC as it starts (display, keyboard buffer, mouse driver), no scan code pending, no mouse
// results, no dialog patch kept and the picture reader idle: a second run of the game in one
// process starts as the first did.
void PowerOn();
