// The spells a hero holds: the bought charges packed two bits a spell into SpellCharges, and the
// race spells' ready bits of SpellsReady.
#pragma once

#include <cstdint>

// The spells sold in the mage village, numbered as in SpellNames.
inline constexpr int Teleportation = 1;
inline constexpr int Healing = 2;
inline constexpr int Fireball = 3;

// A hero holds at most this many bought charges, of all three spells together.
inline constexpr int MaxCharges = 3;

// The race spells' bits of SpellsReady.
inline constexpr uint8_t SpeedReady = 1;
inline constexpr uint8_t MagicSleepReady = 2;
inline constexpr uint8_t LightningReady = 4;

// The bits of the three counters; bits 6 and 7 are always 0 in the game's own play.
inline constexpr uint8_t ChargeCounterBits = 0x3F;

// The charges of spell 1..3.
int ChargesOf(uint8_t spellCharges, int spell);
int ChargesInAll(uint8_t spellCharges);
// SpellCharges with `change` charges more of spell 1..3 (fewer when negative); the other spells
// keep theirs.
uint8_t AddCharges(uint8_t spellCharges, int spell, int change);
