// The four spells cast outside fights, each writing its result into the open spell menu.
#pragma once

// Ten steps along the paths without the die, even after this turn's walk.
void CastTeleportation();
// 5 life points a level, up to the hero's most.
void CastHealing();
// 2 life points a level and 5 more, up to the hero's most.
void CastMagicSleep();
// Five steps along the paths without the die, even after this turn's walk.
void CastSpeed();
