// The figures of the scenes: a hooded hero, and goblins.
#pragma once

#include "canvas.h"

// A hero in a hooded cloak facing right, standing on (x, y) with the sword raised; size 1 makes
// him about 110 pixels tall. The hood keeps the face in shadow, so he may be of any folk.
void DrawHero(Canvas& canvas, int x, int y, double size);
// The same hero seen from behind, the sword raised straight up; about 150 pixels to the tip of
// the blade at size 1.
void DrawHeroFromBehind(Canvas& canvas, int x, int y, double size);
// A goblin with a club standing on (x, y); size 1 makes him about 55 pixels tall.
void DrawGoblin(Canvas& canvas, int x, int y, bool facingLeft, double size);
