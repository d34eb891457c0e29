// The computer's walk: of every way the steps left can take, the one that ends best.
#pragma once

#include <array>
#include <optional>

#include "computer/game_view.h"
#include "computer/hero_goals.h"

namespace computer {

// How much a walk ending this way is worth for the goal; higher is better.
struct WalkEnd {
  Node At = 0;                  // where the walk leaves the hero
  Arrival By = Arrival::Moves;  // Moves: all steps made; otherwise the event that stopped it
  int Toll = 0;
  // Before the last step, where a toll field sends him back; in front of a place or a ferry.
  Node Before = 0;
};

// The ways to the goal, worked out once for all the walks of one step.
struct Ways {
  Passage Tolls;
  std::array<uint16_t, NodeCount> Distance{};
};
Ways WaysTo(const GameView& game, const Goal& goal);

double ValueOfEnd(const GameView& game, const Goal& goal, const Ways& ways, const WalkEnd& end);

// The direction 0..3 (up, left, right, down) of the next step for `steps` steps left; none when
// the hero stands on no field or cannot step at all.
std::optional<int> NextStep(const GameView& game, const Goal& goal, int steps);

}  // namespace computer
