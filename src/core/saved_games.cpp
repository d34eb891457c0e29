// Saving and loading games in the five slots A to E; not there yet, so loading is always left by Esc.
#include "core/saved_games.h"

#include "core/game_state.h"

void SaveGame() {}

void LoadGame() { LastKey = 27; }
