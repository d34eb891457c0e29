// A long game of random input for four heroes, the same for a seed on every machine.
#pragma once

#include <cstdint>
#include <string>

// A replay script: a new game of four heroes, then `events` random keys and clicks of the kinds
// the game's prompts take (commands, walking, answers, toolbar buttons, dialog rows).
std::string RandomGameScript(uint32_t seed, int events);
