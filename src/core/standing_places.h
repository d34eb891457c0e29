// Every place where a hero can stand between two commands, found by walking the board tables.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

struct StandingPlace {
  uint8_t Map = 0;
  int16_t X = 0;
  int16_t Y = 0;
  auto operator<=>(const StandingPlace&) const = default;
};

// Every place a walk from the start field can leave a hero, in ascending order: the steps along the
// fields' ways, the long steps, the passages over the map edges and into and out of the sub-maps,
// the ferry and its landing, and the ways out of the places. A few lie some pixels off their
// field's own place, where a long step or a way out sets one coordinate only.
const std::vector<StandingPlace>& StandingPlaces();

bool MayStandAt(int map, int x, int y);
