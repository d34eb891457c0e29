// Experience and Taler won by a hero, added without ever wrapping round, and Taler paid.
#include "core/hero_rewards.h"

#include <limits>

namespace {
uint16_t SaturatingAdd(uint16_t value, unsigned amount) {
  constexpr unsigned most = std::numeric_limits<uint16_t>::max();
  return static_cast<uint16_t>(amount >= most - value ? most : value + amount);
}
}  // namespace

void AddExperience(PlayerRecord& hero, unsigned points) {
  hero.Experience = SaturatingAdd(hero.Experience, points);
}

void AddGold(PlayerRecord& hero, unsigned taler) { hero.Gold = SaturatingAdd(hero.Gold, taler); }

void PayGold(PlayerRecord& hero, unsigned taler) {
  hero.Gold = static_cast<uint16_t>(taler < hero.Gold ? hero.Gold - taler : 0);
}
