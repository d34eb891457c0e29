// Saving and loading games in the five slots A to E.
#pragma once

void SaveGame();
void LoadGame();
