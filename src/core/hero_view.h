// What the screen shows of the heroes: the current hero's picture and each hero's token.
#pragma once

#include <cstdint>

#include "screen/tokens.h"

// Shows picture n unless it is already shown; records it as ShownPicture and as the current
// hero's Picture; afterwards the pointer is hidden and confined to the toolbar row.
void ShowPicture(uint8_t n);

// Save draws hero p's token at his position and keeps the screen under it; Erase puts that back.
void DrawToken(int p, TokenAction action);

// The current hero takes over the patch under the token of hero `other`, who stands on his spot;
// not from a hero on another map at the same place of the screen, whose patch shows that map (see
// docs/deviations.md).
void TakeOverTokenBackgroundOf(int other);
