// The 8x8 font of the emulated PC, indexed by code page 437 character.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

// A glyph is GlyphSize pixels wide and high; text advances by GlyphSize a character.
inline constexpr int GlyphSize = 8;

// Row bits of one glyph, top row first, most significant bit leftmost.
using Glyph = std::array<uint8_t, GlyphSize>;

const Glyph& GlyphOf(uint8_t cp437);
// True for the characters that have a glyph of their own (blank included).
bool HasGlyph(uint8_t cp437);

}  // namespace pc
