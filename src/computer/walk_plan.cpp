// Every walk of the steps left, field by field, as the game would run its arrivals.
#include "computer/walk_plan.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/crossing.h"
#include "board/inscriptions.h"
#include "computer/fight_odds.h"

namespace computer {

namespace {

constexpr double WelcomeFight = 6;
constexpr double StrayFight = 1.5;
constexpr double DangerousFight = 200;
constexpr double NewInscription = 40;
constexpr double FarAway = 2000;
constexpr double MostForADuel = 10;

struct Walker {
  Node At;
  Node Before;
  int First;  // the first step's direction
};

bool HoldsToll(const GameView& game, int toll) {
  return toll != 0 && (*game.Tolls)[toll].Owner == game.Current;
}

double Away(const std::array<uint16_t, NodeCount>& distance, Node node) {
  return distance[node] == Unreachable ? FarAway : distance[node];
}

// The fights at the end of a walk with all its steps, as the hero will meet them.
double FightsAt(const GameView& game, const Goal& goal, Node node) {
  const int group = FightGroupAt(node);
  if (group == 0) return 0;
  const PlayerRecord& hero = game.Hero();
  if (!WelcomesGroup(group, hero)) return -DangerousFight;
  return goal.SeeksFights ? WelcomeFight : -StrayFight;
}

// A hero of the game on the spot: a duel, which the computer may always flee without a loss.
double HeroesAt(const GameView& game, Node node) {
  if (game.FirstRound) return 0;
  double value = 0;
  for (int p = 1; p <= game.PlayerCount; ++p) {
    const PlayerRecord& other = game.HeroNumber(p);
    if (p == game.Current || NodeAt(other.Picture, other.X, other.Y) != node) continue;
    // Only a purse worth taking is worth the walk.
    if (WinsDuel(game.Hero(), other)) value += std::min(other.Gold / 20.0, MostForADuel);
  }
  return value;
}

}  // namespace

Ways WaysTo(const GameView& game, const Goal& goal) {
  Ways ways;
  ways.Tolls = PassageOf(game);
  const PlayerRecord& hero = game.Hero();
  const Node here = NodeAt(hero.Picture, hero.X, hero.Y);
  if (goal.What == Errand::Train) {
    // Fights that pay a few Taler are not worth a toll: grounds this side of the toll fields.
    Passage untolled = ways.Tolls;
    untolled.ClosedTolls = static_cast<uint16_t>(~untolled.OwnTolls & 0x1FF);
    ways.Distance = DistancesTo(goal.Nodes, untolled);
    if (here != 0 && ways.Distance[here] != Unreachable) {
      ways.Tolls = untolled;
      return ways;
    }
  }
  ways.Distance = DistancesTo(goal.Nodes, ways.Tolls);
  // Shut in behind a toll field he can neither pay nor win: the guard is his only way out.
  if (here != 0 && ways.Distance[here] == Unreachable && ways.Tolls.ClosedTolls != 0) {
    ways.Tolls.ClosedTolls = 0;
    ways.Distance = DistancesTo(goal.Nodes, ways.Tolls);
  }
  return ways;
}

double ValueOfEnd(const GameView& game, const Goal& goal, const Ways& ways, const WalkEnd& end) {
  const auto& distance = ways.Distance;
  const PlayerRecord& hero = game.Hero();
  switch (end.By) {
    case Arrival::Moves:
      return -Away(distance, end.At) + FightsAt(game, goal, end.At) + HeroesAt(game, end.At);
    case Arrival::Toll: {
      // Held fields do not stop a walk; any other sends him back unless he pays or wins.
      const bool closed = (ways.Tolls.ClosedTolls & (1u << (end.Toll - 1))) != 0;
      const Node stays = closed ? end.Before : end.At;
      // The stop costs the toll as well: where a walk can end elsewhere, it does.
      return -Away(distance, stays) + HeroesAt(game, stays) - 2 * StopCost;
    }
    case Arrival::Place: {
      for (const Node goalNode : goal.Nodes) {
        if (goalNode == end.At) return 0;
      }
      return -Away(distance, end.Before) - StopCost;
    }
    case Arrival::Crossing: {
      // Across when he can pay and the way on from the other side is the shorter one.
      const bool across = hero.Gold >= FerryFare && distance[end.At] < distance[end.Before];
      return across ? -Away(distance, end.At) : -Away(distance, end.Before) - StopCost;
    }
    case Arrival::Inscription: {
      const auto bit = FormulaBitOf(RegionOfMap(MapOf(end.At)), FieldOf(end.At));
      const bool fresh = bit && (hero.FormulaBits & (1u << *bit)) == 0;
      return -Away(distance, end.At) + (fresh ? NewInscription : 0);
    }
    case Arrival::Entrance:
    case Arrival::SubMapExit:
      return -Away(distance, end.At) + HeroesAt(game, end.At);
    case Arrival::Blocked:
      break;
  }
  return -FarAway;
}

std::optional<int> NextStep(const GameView& game, const Goal& goal, int steps) {
  const PlayerRecord& hero = game.Hero();
  const Node start = NodeAt(hero.Picture, hero.X, hero.Y);
  if (start == 0 || steps <= 0) return std::nullopt;
  const Ways ways = WaysTo(game, goal);
  std::optional<int> best;
  double bestValue = 0;
  auto consider = [&](const WalkEnd& end, int first) {
    const double value = ValueOfEnd(game, goal, ways, end);
    if (!best || value > bestValue) {
      best = first;
      bestValue = value;
    }
  };
  std::vector<Walker> walkers{{start, start, -1}};
  std::vector<uint8_t> seen(NodeCount, 0);
  for (int left = steps; left > 0 && !walkers.empty(); --left) {
    std::vector<Walker> next;
    std::fill(seen.begin(), seen.end(), 0);
    for (const Walker& walker : walkers) {
      for (int direction = 0; direction < DirectionCount; ++direction) {
        const StepOutcome& step = StepFrom(walker.At, direction);
        if (step.What == Arrival::Blocked) continue;
        const int first = walker.First < 0 ? direction : walker.First;
        const bool passes = step.What == Arrival::Moves ||
                            (step.What == Arrival::Toll && HoldsToll(game, step.Toll));
        if (!passes) {
          WalkEnd end{step.To, step.What, step.Toll, walker.At};
          // A place and a refused crossing leave the hero on the field in front.
          if (step.What == Arrival::Crossing || step.What == Arrival::Place)
            end.Before = step.After;
          consider(end, first);
          continue;
        }
        if (left == 1) {
          consider({step.To, Arrival::Moves, 0, walker.At}, first);
          continue;
        }
        // Walks that meet on a field go on alike; the first one found is kept.
        if (seen[step.To] == 0) {
          seen[step.To] = 1;
          next.push_back({step.To, walker.At, first});
        }
      }
    }
    walkers = std::move(next);
  }
  return best;
}

}  // namespace computer
