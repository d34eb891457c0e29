// The bottom of the screen: the toolbar, the walking pad and the black message strip.
#pragma once

#include "board/walk_pad.h"
#include "canvas.h"

// Everything from here down belongs to the panel; the landscape ends above it.
inline constexpr int PanelTop = 287;
inline constexpr int MessageStripTop = 336;

enum class PanelKind { Map, Fight };

// A map panel carries the walking pad; a fight scene shows crossed blades in its place.
void DrawPanel(Canvas& canvas, PanelKind kind);
