// The start of a game: load one or create the heroes.
#pragma once

void StartGame();
