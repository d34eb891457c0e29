// The message line at the bottom of the screen.
#pragma once

#include <string>

inline constexpr int MessageX = 10;
inline constexpr int MessageY = 340;
inline constexpr int MessageLineLength = 69;
inline constexpr int MaxMessageLength = 255;

// The text being shown or built for the message line and the dialogs, code page 437.
extern std::string MessageText;

// Clears the line and draws s (code page 437) at (10, 340) in white.
void ShowMessage(const std::string& s);
void ClearMessageLine();
