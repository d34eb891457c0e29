// Character codes the prompts compare with and draw.
#pragma once

#include <cstdint>

inline constexpr uint8_t Backspace = 8;
inline constexpr uint8_t Enter = 13;
inline constexpr uint8_t Esc = 27;
// The full block of code page 437, which blots out a character cell.
inline constexpr uint8_t FullBlock = 219;
