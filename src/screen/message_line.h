// The message line at the bottom of the screen.
#pragma once

#include <string>

inline constexpr int MessageX = 10;
inline constexpr int MessageY = 340;
inline constexpr int MessageLineLength = 69;

// Clears the line and draws s (code page 437) at (10, 340) in white.
void ShowMessage(std::string s);
void ClearMessageLine();
