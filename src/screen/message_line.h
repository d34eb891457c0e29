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
// A message of the front end's own, at any prompt: drawn like ShowMessage on the page shown and
// over the whole screen, whatever viewport, colour and page the game is drawing with, all of which
// it leaves as they were (a fight goes on writing in black inside its dialog).
void ShowMessageOverPrompt(const std::string& s);
