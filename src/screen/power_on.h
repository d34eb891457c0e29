// Switching the machine on: the emulated PC and the screen layer's own state over it.
#pragma once

// The PC as it starts (display, keyboard buffer, mouse driver, random generator), and of the
// screen layer: no last key and no scan code pending, no mouse results, no dialog patch kept, an
// empty message text, no picture shown or drawn, no token images, patches or tokens on the
// screen. A second run of the game in one process starts as the first did. The picture reader
// keeps nothing between pictures, and prompt scopes unwind with the run that opened them.
void PowerOn();
