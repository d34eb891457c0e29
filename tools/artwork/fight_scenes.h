// The two scenes behind the fights: a meadow where small folk lurk and a hall under the earth.
#pragma once

#include "canvas.h"

// The wide fight window covers (200, 100)-(599, 249), so each scene lies around it.

// Picture 21, behind the small monsters.
Canvas DrawGoblinClearing();
// Picture 0, behind all the others.
Canvas DrawDungeonScene();
