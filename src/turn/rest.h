// Resting: life points back and the race spells refilled.
#pragma once

// The "R" command for the current hero; ends the turn, unless he has cast a spell this turn or
// stands inside a sub-map, where resting is refused without a word.
void Rest();
