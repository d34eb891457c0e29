// The board as a graph for the computer's routes: where one step from each field leads, and how
// far every field is from a set of goals.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/board_data.h"

namespace computer {

// A field of a map as one number: map * 64 + field; 0 is no field.
using Node = uint16_t;
inline constexpr int NodeCount = (MapCount + 1) * 64;
inline constexpr Node NodeOf(int map, int field) { return static_cast<Node>(map * 64 + field); }
inline constexpr int MapOf(Node node) { return node / 64; }
inline constexpr int FieldOf(Node node) { return node % 64; }

// What the arrival on a field does to the walk.
enum class Arrival : uint8_t {
  Blocked,      // no step in this direction
  Moves,        // the walk goes on (also over a main map's edge)
  Toll,         // a toll field: the walk stops unless the hero holds it
  Place,        // a place: visited, then the hero stands on its front field
  Entrance,     // into a sub-map: the walk stops on its arrival field
  Crossing,     // the ferry: across for 500 Taler, or back to the field in front
  Inscription,  // read, and the walk stops
  SubMapExit,   // out of a sub-map: the walk ends on the main map's back field
};

struct StepOutcome {
  Arrival What = Arrival::Blocked;
  Node To = 0;     // where the hero stands when the arrival's events are over (a place's own field)
  Node After = 0;  // for a place and a crossing refused: the field in front
  int Toll = 0;    // toll field 1..9
};

// The four directions as the walk reads them: 0 up, 1 left, 2 right, 3 down.
inline constexpr int DirectionCount = 4;
uint8_t ExitOfDirection(int direction);
uint8_t KeyOfDirection(int direction);

// One step from the field's own position in a direction.
const StepOutcome& StepFrom(Node from, int direction);

// What passing the nine toll fields and the ferry costs a hero.
struct Passage {
  uint16_t OwnTolls = 0;     // bit k-1: held, passed freely
  uint16_t ClosedTolls = 0;  // bit k-1: the hero can neither pay nor beat the guard
  bool FerryOpen = false;    // the hero can pay the crossing
};

inline constexpr uint16_t Unreachable = 0xFFFF;
// A stop ends the walk of this turn: about one roll of the die lost.
inline constexpr int StopCost = 3;
inline constexpr int FerryCost = 6;

// The cost of the way from every node to the nearest of the goals, in steps, a stop counting
// StopCost more. Kept for the most recent goal sets, so that a route costs little.
std::array<uint16_t, NodeCount> DistancesTo(std::span<const Node> goals, const Passage& passage);

// The node of a hero's position (the field of his map under his X and Y), 0 for none.
Node NodeAt(int map, int x, int y);

}  // namespace computer
