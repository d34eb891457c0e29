// The catalogue of the 45 monsters and the encounters of the sub-maps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct MonsterRecord {
  std::string Name;  // code page 437
  uint8_t Gold = 0;
  int16_t LifePoints = 0;
  uint8_t Attack = 0;
  uint8_t Picture = 0;
};

inline constexpr int MonsterCount = 45;
// Monsters 1..45; entry 0 unused.
extern const std::array<MonsterRecord, MonsterCount + 1> Monsters;

// A fight of the current hero against one monster of the group of his sub-map; nothing on a main map.
void RegionEncounter();
