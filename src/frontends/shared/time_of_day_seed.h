// The seed a game takes when the player gives none: the milliseconds since midnight.
#pragma once

#include <chrono>
#include <cstdint>

namespace frontend {

inline uint32_t TimeOfDaySeed() {
  using namespace std::chrono;
  constexpr int64_t msPerDay = 24 * 60 * 60 * 1000;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<uint32_t>(sinceEpoch.count() % msPerDay);
}

}  // namespace frontend
