// The help a player calls up with F1: the commands, the stones of the paths, the places, and how a
// walk, a fight and a duel go, drawn as a page of the screen's size in the EGA colours.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace frontend {

// Where the game is played: its last lines tell the keys and buttons of that front end.
enum class HelpHost { Window, Page };

// Draws the help over the whole page.
void DrawHelpPage(pc::Page& page, HelpHost host);

// Sets the pixels of a code page 437 text in the 8x8 font at (x, y), clipped to the page.
void DrawPageText(pc::Page& page, int x, int y, std::string_view cp437, uint8_t colour);

}  // namespace frontend
