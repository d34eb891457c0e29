// The heroes' tokens on the map: their images and the screen patches under them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One token for each of the four heroes, numbered 1..4; slot 0 is unused.
inline constexpr int TokenCount = 4;

// The 5x6 token image of each hero and the screen patch under his token, as screen images.
extern std::array<std::vector<uint8_t>, TokenCount + 1> TokenImages;
extern std::array<std::vector<uint8_t>, TokenCount + 1> TokenBackgrounds;

// Makes the token images, drawing and reading them back on the still empty screen.
void MakeTokenImages();

enum class TokenAction { Erase, Save };

// Hero `to` takes over the patch under the token of hero `from`, who shares his spot. A hero whose
// token has not been drawn since the program started (one of a game loaded since) has no patch to
// hand on, and his own stays (see docs/deviations.md).
void TakeOverTokenBackground(int to, int from);

// A loaded game's heroes stand elsewhere: none of the patches kept so far lies under them.
void ForgetTokenBackgrounds();
// No token images, no patches and no token on the screen (power-on).
void ForgetTokens();

// For a hero standing at (x, y): Save draws token t there and keeps the screen under it; Erase
// puts that back while the token is on the screen (not after a picture was drawn over it). Nothing
// on the overview map.
void DrawTokenAt(int t, int x, int y, TokenAction action);
