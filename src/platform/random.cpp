// A small xorshift generator of our own; the same seed gives the same numbers on every machine.
#include "platform/random.h"

namespace pc {

namespace {
constexpr uint32_t StartState = 1;
uint32_t State = StartState;

uint32_t NextRandom() {
  State ^= State << 13;
  State ^= State >> 17;
  State ^= State << 5;
  return State;
}
}  // namespace

void SeedRandom(uint32_t seed) {
  // Zero would stick the generator at zero; spread the seed so that nearby seeds differ at once.
  State = seed * 2654435761u + 0x9E3779B9u;
  if (State == 0) State = 1;
  NextRandom();
}

void PowerOnRandom() { State = StartState; }

int Random(int n) {
  if (n <= 0) return 0;
  // Rejection keeps the chances exactly equal.
  const uint32_t range = static_cast<uint32_t>(n);
  const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  uint32_t value;
  do {
    value = NextRandom();
  } while (value >= limit);
  return static_cast<int>(value % range);
}

}  // namespace pc
