// The bottom of the screen: the toolbar, the walking pad and the black message strip.
#pragma once

#include "canvas.h"

// Everything from here down belongs to the panel; the landscape ends above it.
inline constexpr int PanelTop = 287;
inline constexpr int MessageStripTop = 336;

struct PadArea {
  int Left, Right, Top, Bottom;
};
// Where the walk takes clicks as steps right, left, down and up.
inline constexpr PadArea PadRight = {530, 553, 296, 320};
inline constexpr PadArea PadLeft = {475, 500, 296, 320};
inline constexpr PadArea PadDown = {498, 532, 321, 332};
inline constexpr PadArea PadUp = {498, 532, 283, 294};

enum class PanelKind { Map, Fight };

// A map panel carries the walking pad; a fight scene shows crossed blades in its place.
void DrawPanel(Canvas& canvas, PanelKind kind);
