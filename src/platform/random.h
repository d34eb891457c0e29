// The game's one random generator: portable and seedable, so a replay gives the same game anywhere.
#pragma once

#include <cstdint>

namespace pc {

void SeedRandom(uint32_t seed);
// The generator as the PC starts, before any game has seeded it.
void PowerOnRandom();
// A whole number from 0 to n - 1 with equal chances; 0 when n is 0.
int Random(int n);

}  // namespace pc
