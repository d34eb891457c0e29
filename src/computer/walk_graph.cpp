// The step table of the board, built once from the board's tables, and the distances over it.
#include "computer/walk_graph.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "board/toll_fields.h"
#include "core/find_field.h"
#include "core/walk_directions.h"

namespace computer {

namespace {

// Works out how far each node of the board lies from a set of goals. The board's tables become one
// step table, the steps become ways with costs, and the ways are filed under the node they lead
// to, so that one search backwards from the goals gives the distance from every node. These tables
// are built at first use and kept, so the board's data must be complete by then. What differs
// between heroes, tolls and the ferry fare, enters only through the Passage at search time.
constexpr uint16_t PlaceFlags = Shop | MageVillage | HorseStable | GuildOrBank | Healer;
// Distance tables kept for goal sets seen lately: a game uses a few hundred.
constexpr size_t MostDistancesKept = 512;

struct StepTable {
  std::array<std::array<StepOutcome, DirectionCount>, NodeCount> Steps{};
};

// A place without an exit record is its own front; the free way BuildWays then adds leads from the
// node to itself and changes no distance.
Node FrontOfPlace(int map, int field) {
  for (const PlaceExitRecord& place : PlaceExits) {
    if (place.Map == map && place.Field == field) return NodeOf(map, place.FrontField);
  }
  return NodeOf(map, field);
}

// Where the step leaves the position, as the walk would move the hero; nothing when it cannot.
bool Move(int map, int field, int direction, int& x, int& y) {
  const FieldRecord& record = Boards[map][field];
  const WalkDirection& walk = WalkDirections[direction];
  x = record.X;
  y = record.Y;
  if ((record.Flags & LongStep) != 0) {
    for (const LongStepRecord& step : LongSteps) {
      if (step.Map != map || step.Field != field || step.Direction != walk.Exit) continue;
      const FieldRecord& target = Boards[map][step.TargetField];
      // A long step changes one coordinate only; the other stays that of the field he leaves, and
      // FieldAt looks up the pair.
      if (walk.Exit == ExitLeft || walk.Exit == ExitRight) {
        x = target.X;
      } else {
        y = target.Y;
      }
      return true;
    }
    // On a long-step field the exits are not consulted: a direction without a record here is
    // blocked.
    return false;
  }
  if ((record.Exits & walk.Exit) == 0) return false;
  x += walk.Dx;
  y += walk.Dy;
  return true;
}

// The order of the tests decides for a field with several flags: a toll comes before all else, an
// inscription last. A flagged field without a matching record falls through to the later tests.
StepOutcome Arrive(int map, int field, int direction) {
  const uint16_t flags = Boards[map][field].Flags;
  const Node here = NodeOf(map, field);
  if ((flags & Toll) != 0) return {Arrival::Toll, here, here, TollIndex(map, field)};
  if ((flags & SubMapEntrance) != 0) {
    for (const SubMapRecord& subMap : SubMaps) {
      if (subMap.Region != 0 && subMap.MainMap == map)
        return {Arrival::Entrance, NodeOf(subMap.SubMap, subMap.ArrivalField)};
    }
  }
  if ((flags & PlaceFlags) != 0) return {Arrival::Place, here, FrontOfPlace(map, field)};
  if ((flags & Crossing) != 0) {
    for (const CrossingRecord& crossing : Crossings) {
      if (crossing.Map == map && crossing.Field == field)
        return {Arrival::Crossing,
                NodeOf(crossing.ArrivalMapElsewhere, crossing.ArrivalFieldElsewhere),
                NodeOf(map, crossing.FieldInFront)};
    }
  }
  // An edge counts only when the step goes out over it. In a sub-map that is a step down; one
  // sideways onto the same field goes on to the tests below.
  if ((flags & MapEdge) != 0) {
    const uint8_t exit = ExitOfDirection(direction);
    if (RegionOfMap(map) == 0) {
      for (const MapEdgeRecord& edge : MapEdges) {
        if (edge.FromMap == map && edge.EdgeField == field && edge.Direction == exit)
          return {Arrival::Moves, NodeOf(edge.ToMap, edge.TargetField)};
      }
    } else if (exit == ExitDown) {
      const SubMapRecord& subMap = SubMaps[RegionOfMap(map)];
      return {Arrival::SubMapExit, NodeOf(subMap.MainMap, subMap.BackField)};
    }
  }
  if ((flags & Inscription) != 0) return {Arrival::Inscription, here};
  return {Arrival::Moves, here};
}

StepTable BuildSteps() {
  StepTable table;
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      for (int direction = 0; direction < DirectionCount; ++direction) {
        int x = 0;
        int y = 0;
        if (!Move(map, field, direction, x, y)) continue;
        const int reached = FieldAt(map, x, y);
        if (reached == 0) continue;
        table.Steps[NodeOf(map, field)][direction] = Arrive(map, reached, direction);
      }
    }
  }
  return table;
}

const StepTable& Steps() {
  static const StepTable table = BuildSteps();
  return table;
}

// One way of the graph: from a node to another at a cost; a toll field's way depends on the hero.
struct Way {
  Node From, To;
  uint16_t Cost;
  int Toll;  // 0, or the toll field whose passage decides the way
  bool Ferry;
};

std::vector<Way> BuildWays() {
  std::vector<Way> ways;
  for (int node = 0; node < NodeCount; ++node) {
    for (const StepOutcome& step : Steps().Steps[node]) {
      const Node from = static_cast<Node>(node);
      switch (step.What) {
        case Arrival::Blocked:
          break;
        case Arrival::Moves:
          ways.push_back({from, step.To, 1, 0, false});
          break;
        case Arrival::Toll:
          ways.push_back({from, step.To, 1, step.Toll, false});
          break;
        case Arrival::Place:
          ways.push_back({from, step.To, 1 + StopCost, 0, false});
          // Leaving the place for its front field costs nothing, as the stop was paid on entry.
          // The way is added once for every step into the place; such repeats do not alter a
          // shortest distance.
          ways.push_back({step.To, step.After, 0, 0, false});
          break;
        case Arrival::Crossing:
          // A crossing leads to the field in front or to the arrival field elsewhere. Both ways
          // bear the ferry mark, so without the fare CostOf shuts both.
          ways.push_back({from, step.After, 1 + StopCost + FerryCost, 0, true});
          ways.push_back({from, step.To, 1 + StopCost + FerryCost, 0, true});
          break;
        case Arrival::Entrance:
        case Arrival::Inscription:
        case Arrival::SubMapExit:
          ways.push_back({from, step.To, 1 + StopCost, 0, false});
          break;
      }
    }
  }
  return ways;
}

// The ways into each node, for the search from the goals backwards.
struct WaysIn {
  std::vector<std::vector<Way>> Into = std::vector<std::vector<Way>>(NodeCount);
};

const WaysIn& Incoming() {
  static const WaysIn ways = [] {
    WaysIn in;
    for (const Way& way : BuildWays()) in.Into[way.To].push_back(way);
    return in;
  }();
  return ways;
}

// Gives -1 for a way that is shut. Toll field k has bit k - 1, as PassageOf sets it: field 3 is
// tested with 1 << 2 = 4.
int CostOf(const Way& way, const Passage& passage) {
  if (way.Ferry && !passage.FerryOpen) return -1;
  if (way.Toll == 0) return way.Cost;
  const uint16_t bit = static_cast<uint16_t>(1u << (way.Toll - 1));
  if ((passage.OwnTolls & bit) != 0) return way.Cost;
  if ((passage.ClosedTolls & bit) != 0) return -1;
  // A stop, and Taler paid: a way round is worth some steps more.
  return way.Cost + 2 * StopCost;
}

using Distances = std::array<uint16_t, NodeCount>;

// Dijkstra's search, which relies on no open way having a negative cost. Without goals every node
// stays Unreachable; a goal named twice does no harm.
Distances Search(std::span<const Node> goals, const Passage& passage) {
  Distances distance;
  distance.fill(Unreachable);
  using Entry = std::pair<int, Node>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (const Node goal : goals) {
    distance[goal] = 0;
    open.push({0, goal});
  }
  while (!open.empty()) {
    const auto [cost, node] = open.top();
    open.pop();
    // A node is pushed again whenever its distance falls, so older, dearer entries are still
    // queued and are skipped here.
    if (cost > distance[node]) continue;
    for (const Way& way : Incoming().Into[node]) {
      const int step = CostOf(way, passage);
      if (step < 0) continue;
      const int through = cost + step;
      if (through < distance[way.From]) {
        // The cast loses nothing: the sum is smaller than a value that already fits in 16 bits.
        distance[way.From] = static_cast<uint16_t>(through);
        open.push({through, way.From});
      }
    }
  }
  return distance;
}

}  // namespace

uint8_t ExitOfDirection(int direction) { return WalkDirections[direction].Exit; }

uint8_t KeyOfDirection(int direction) { return WalkDirections[direction].Key; }

const StepOutcome& StepFrom(Node from, int direction) { return Steps().Steps[from][direction]; }

// The key holds the goals in their given order, so the same nodes in another order are searched
// again. The result is returned as a copy and outlives the clearing of the table.
Distances DistancesTo(std::span<const Node> goals, const Passage& passage) {
  using Key = std::pair<std::vector<Node>, std::array<uint16_t, 3>>;
  static std::map<Key, Distances> kept;
  Key key{std::vector<Node>(goals.begin(), goals.end()),
          {passage.OwnTolls, passage.ClosedTolls, static_cast<uint16_t>(passage.FerryOpen)}};
  const auto found = kept.find(key);
  if (found != kept.end()) return found->second;
  if (kept.size() >= MostDistancesKept) kept.clear();
  return kept.emplace(std::move(key), Search(goals, passage)).first->second;
}

// 0 stands for no field, and ChooseGoal then treats every goal as reachable.
Node NodeAt(int map, int x, int y) {
  if (map < 1 || map > MapCount) return 0;
  const int field = FieldAt(map, x, y);
  return field == 0 ? 0 : NodeOf(map, field);
}

}  // namespace computer
