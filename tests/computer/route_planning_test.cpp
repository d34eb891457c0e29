// The computer's walks: of all the ways its steps can take, the one towards its goal that ends
// where it wants, past the fights it cannot win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/walk_plan.h"
#include "computer_situations.h"
#include "support/case_name.h"

namespace {

using computer::Arrival;
using computer::Errand;
using computer::Node;
using computer::NodeOf;

// Walks the hero as the planner chooses, step by step, until the steps are used or an arrival
// stops the walk; returns where he stands then, a place's own field for a place.
Node WalkAsPlanned(situations::Game& game, const computer::Goal& goal, int steps) {
  PlayerRecord& hero = game.Players[1];
  Node at = computer::NodeAt(hero.Picture, hero.X, hero.Y);
  for (; steps > 0; --steps) {
    const std::optional<int> direction = computer::NextStep(game.View(), goal, steps);
    if (!direction) break;
    const computer::StepOutcome& step = computer::StepFrom(at, *direction);
    EXPECT_NE(step.What, Arrival::Blocked) << "a step the board does not have";
    at = step.To;
    hero.Picture = static_cast<uint8_t>(computer::MapOf(at));
    hero.Region = static_cast<uint8_t>(RegionOfMap(hero.Picture));
    hero.X = Boards[hero.Picture][computer::FieldOf(at)].X;
    hero.Y = Boards[hero.Picture][computer::FieldOf(at)].Y;
    const bool ownToll = step.What == Arrival::Toll && game.Tolls[step.Toll].Owner == 1;
    if (step.What != Arrival::Moves && !ownToll) break;
  }
  return at;
}

struct RouteCase {
  const char* Name;
  int Map, Field, Steps;
  int Weapon, LifePoints;
  Errand What;
  std::vector<Node> Goals;
  Node EndsOn;
};

class Route : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Route, EndsWhereItServesTheGoal) {
  const RouteCase& c = GetParam();
  situations::Game game;
  game.Players[1] = situations::Hero(1, c.Map, c.Field);
  game.Players[1].Weapon = static_cast<uint8_t>(c.Weapon);
  game.Players[1].Armour = c.Weapon == 0 ? 0 : 4;
  game.Players[1].Shield = c.Weapon == 0 ? 0 : 3;
  game.Players[1].LifePoints = static_cast<int16_t>(c.LifePoints);
  game.Players[1].Gold = 100;
  const computer::Goal goal{c.What, c.Goals, c.What == Errand::Train};
  EXPECT_EQ(WalkAsPlanned(game, goal, c.Steps), c.EndsOn);
}

// Map 2: the start field 27 lies below the guild (28); 26, 25 (monsters 11 to 15), 24 lead on to
// 23 (monsters 6 to 10) and 10; 20 is a fight field of 23's group. Map 7 (sub-map 1) holds an
// inscription on field 1.
INSTANTIATE_TEST_SUITE_P(
    Walks, Route,
    ::testing::Values(
        RouteCase{
            "IntoThePlaceItSeeks", 2, 27, 3, 0, 40, Errand::Rise, {NodeOf(2, 28)}, NodeOf(2, 28)},
        RouteCase{"TheWholeWayWhenStepsAllow",
                  2,
                  27,
                  4,
                  0,
                  40,
                  Errand::Shop,
                  {NodeOf(2, 23)},
                  NodeOf(2, 23)},
        // Both 23 and 25 itself bring fights: the walk goes the other way, away from the goal.
        RouteCase{"NotOntoFightsItCannotWin",
                  2,
                  25,
                  2,
                  0,
                  12,
                  Errand::Shop,
                  {NodeOf(2, 10)},
                  NodeOf(2, 27)},
        RouteCase{"OntoAFightItWelcomes",
                  2,
                  25,
                  2,
                  10,
                  40,
                  Errand::Train,
                  {NodeOf(2, 20), NodeOf(2, 23)},
                  NodeOf(2, 23)},
        RouteCase{"NewInscriptionsStopTheWalkGladly",
                  7,
                  2,
                  10,
                  10,
                  40,
                  Errand::Inscriptions,
                  {NodeOf(7, 1)},
                  NodeOf(7, 1)}),
    CaseName());

}  // namespace
