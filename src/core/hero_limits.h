// How far a hero's counts go, for the game, the saved-game checks and the monkey alike.
#pragma once

// Rests counted towards the refill of the race spells: the rest after the second refills them.
inline constexpr int MaxRestCount = 2;
// A race knows at most three spells of its own.
inline constexpr int MaxSpellsKnown = 3;
