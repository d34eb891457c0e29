// The small and the wide dialog window over the map.
#pragma once

inline constexpr int DialogLeft = 200;
inline constexpr int DialogTop = 100;

void OpenSmallDialog();
void CloseSmallDialog();
void OpenWideDialog();
void CloseWideDialog();
// Drops the screen patch of a dialog left open (power-on).
void ForgetDialog();
// Erases one text line of the open dialog in its background colour; overwrites MessageText.
void ClearDialogLine(int y);
// Fills the open dialog inside its frame, (5, 4) to (width - 5, 145), with its grey.
void ClearDialogInside();
