// Whether a game read from a slot file can be played: values its fields can take, on this board.
#pragma once

#include "saves/stored_game.h"

bool IsPlayable(const StoredGame& game);
