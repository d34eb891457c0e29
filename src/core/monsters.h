// The catalogue of the 45 monsters and their groups.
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

// A group is five neighbouring entries of the catalogue; the sub-maps' groups follow the fight
// fields' three, from Region 1 on.
inline constexpr int MonsterGroupSize = 5;
inline constexpr int FirstRegionGroup = 16;
// The toll fields' guards, "Wächter I" to "Wächter V": the guard of a field is FirstGuard +
// its GuardLevel.
inline constexpr int FirstGuard = 41;

// One of the five monsters of the group that starts at entry first, each with equal chance.
const MonsterRecord& MonsterOfGroup(int first);
