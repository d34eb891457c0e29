// The fixed catalogue: race names, weapons, armour, shields, spell names and the level table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int RaceCount = 4;

// Code page 437 strings; entry 0 unused.
extern const std::array<std::string, RaceCount + 1> RaceNames;

inline uint8_t RaceBit(int race) { return static_cast<uint8_t>(1u << (race - 1)); }

struct WeaponRecord {
  std::string Name;
  uint8_t Hands;
  uint8_t RaceMask;
  uint8_t Attack;
  uint16_t Price;
};

struct ArmourRecord {
  std::string Name;
  uint8_t RaceMask;
  uint8_t Protection;
  uint16_t Price;
};

struct ShieldRecord {
  std::string Name;
  uint8_t RaceMask;
  uint8_t Protection;
  uint16_t Price;
};

inline constexpr int WeaponCount = 10;  // entries 1..10, 0 = nothing carried
inline constexpr int ArmourCount = 5;
inline constexpr int ShieldCount = 3;

extern const std::array<WeaponRecord, WeaponCount + 1> Weapons;
extern const std::array<ArmourRecord, ArmourCount + 1> Armours;
extern const std::array<ShieldRecord, ShieldCount + 1> Shields;

// The items a race may buy, in catalogue order, as the shops list them.
std::vector<int> WeaponsFor(int race);
std::vector<int> ArmoursFor(int race);
std::vector<int> ShieldsFor(int race);

// What a shop pays when it buys an item back.
inline uint16_t SalePrice(uint16_t price) { return price / 4; }

// Spells sold in the mage village, 1..3, each padded to 13 characters.
extern const std::array<std::string, 4> SpellNames;

struct LevelRecord {
  uint16_t ExperienceNeeded;
  uint16_t Fee;
};
inline constexpr int MaxLevel = 13;
// Levels 2..13; entries 0 and 1 unused.
extern const std::array<LevelRecord, MaxLevel + 1> LevelTable;

// The values a hero's index into one of these tables can take; anything else would read beyond it.
struct IndexRange {
  int Min, Max;
  bool Holds(int value) const { return value >= Min && value <= Max; }
};
inline constexpr IndexRange RaceIndices{1, RaceCount};
inline constexpr IndexRange LevelIndices{1, MaxLevel};
inline constexpr IndexRange WeaponIndices{0, WeaponCount};
inline constexpr IndexRange ArmourIndices{0, ArmourCount};
inline constexpr IndexRange ShieldIndices{0, ShieldCount};
