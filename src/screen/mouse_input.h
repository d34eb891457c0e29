// The game's mouse operations, the pointer shape and the mouse-driver check.
#pragma once

#include <cstdint>

// Results of the last left-button release query.
extern int16_t MouseReleases;
extern int16_t MouseX;
extern int16_t MouseY;
extern int16_t MouseButtons;
// No release counted and no position kept (power-on).
void ForgetMouseResults();

bool ResetMouse();
void ShowPointer();
void HidePointer();
void PlacePointer(int x, int y);
// Fills MouseButtons, MouseReleases, MouseX and MouseY.
void QueryReleases();
void ConfinePointerX(int a, int b);
void ConfinePointerY(int a, int b);
// Limits the pointer to a box.
void ConfinePointer(int left, int top, int right, int bottom);
// Shape 3 is the game's arrow; waits 150 ms after setting it.
void SetPointerShape(int n);
void SetMouseRatio(int horizontal, int vertical);
// Resets the driver; writes "Mouse driver not found ..." when there is none.
void CheckMouseDriver();
