// Reading and changing the packed charge counters.
#include "core/spell_charges.h"

namespace {
constexpr int CounterMask = 3;

// Spells 1, 2 and 3 sit at bits 0, 2 and 4; spell 0 would give a negative shift.
int ShiftOf(int spell) { return 2 * (spell - 1); }
}  // namespace

int ChargesOf(uint8_t spellCharges, int spell) {
  return (spellCharges >> ShiftOf(spell)) & CounterMask;
}

int ChargesInAll(uint8_t spellCharges) {
  return ChargesOf(spellCharges, Teleportation) + ChargesOf(spellCharges, Healing) +
         ChargesOf(spellCharges, Fireball);
}

uint8_t AddCharges(uint8_t spellCharges, int spell, int change) {
  const int shift = ShiftOf(spell);
  const int count = ChargesOf(spellCharges, spell) + change;
  const int others = spellCharges & ~(CounterMask << shift);
  // The mask protects the neighbouring counters but does not clamp, so the caller keeps the count
  // within 0..3. Adding one Healing to 0x05 gives 0x01 | 0x08 = 0x09.
  return static_cast<uint8_t>(others | ((count & CounterMask) << shift));
}
