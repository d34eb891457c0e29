// The layout of the game's PCX picture files, shared by the reader and the artwork generator.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int PcxHeaderSize = 128;
using PcxHeaderBytes = std::array<uint8_t, PcxHeaderSize>;

// Offsets of the header fields the reader looks at; everything else, the palette included, is
// ignored because the screen always shows the 16 standard colours.
inline constexpr int PcxManufacturerAt = 0;
inline constexpr int PcxVersionAt = 1;
inline constexpr int PcxEncodingAt = 2;
inline constexpr int PcxBitsPerPixelAt = 3;
inline constexpr int PcxYMinAt = 6;
inline constexpr int PcxXMaxAt = 8;
inline constexpr int PcxYMaxAt = 10;
inline constexpr int PcxPaletteAt = 16;
inline constexpr int PcxPlanesAt = 65;
inline constexpr int PcxBytesPerLineAt = 66;

// A byte with both top bits set starts a run of (byte and 63) copies of the next byte.
inline constexpr uint8_t PcxRunMarker = 0xC0;
inline constexpr uint8_t PcxRunLengthMask = 0x3F;

inline uint16_t PcxWord(const PcxHeaderBytes& header, int at) {
  return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

inline void SetPcxWord(PcxHeaderBytes& header, int at, uint16_t value) {
  header[at] = static_cast<uint8_t>(value & 0xFF);
  header[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Lines from ymin to ymax, counted in 16 bits as the reader does.
inline uint32_t PcxLineCount(const PcxHeaderBytes& header) {
  return static_cast<uint16_t>(PcxWord(header, PcxYMaxAt) - PcxWord(header, PcxYMinAt)) + 1u;
}
