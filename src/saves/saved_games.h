// Saving and loading games in the five slots A to E.
#pragma once

// The save command: a slot or Esc, then "Spiel beenden (J/N) ?"; GameOver is 1 after "J".
void SaveGame();
// The load command: leaves the loaded slot's letter in LastKey, or Esc (27) when nothing was
// loaded, because Esc was pressed or the file was refused.
void LoadGame();
