// The two scenes behind the fights: a clearing full of goblins and a dragon's lair.
#pragma once

#include "canvas.h"

// The wide fight window covers (200, 100)-(599, 249), so each scene lies around it.

// Picture 21, behind the small monsters.
Canvas DrawGoblinClearing();
// Picture 0, behind all the others.
Canvas DrawDragonLair();
