// The heroes' tokens on the map.
#pragma once

enum class TokenAction { Erase, Save };

// Save draws hero p's token at its position and keeps the screen under it; Erase puts that back.
void DrawToken(int p, TokenAction action);
