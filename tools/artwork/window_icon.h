// The game's icon for the window and the desktop: a rune stone beside a path.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

inline constexpr int IconSize = 32;

struct Icon {
  std::array<uint8_t, IconSize * IconSize> Colours{};  // EGA colour indices
  std::bitset<IconSize * IconSize> Opaque;             // the rest shows the desktop
};

// The same pixels every time.
Icon DrawIcon();
