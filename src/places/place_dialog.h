// What the places open their visit with: the message line and the dialog, and the gold line.
#pragma once

#include <string_view>

#include "core/game_state.h"

// Shows the current hero's Name + what (UTF-8) on the message line and opens the small dialog.
void AnnounceVisit(std::string_view what);
// "Gold: " + the hero's Gold + " T" on a line of the open dialog, the top one unless told.
void DrawGoldLine(const PlayerRecord& hero, int y = 5);
