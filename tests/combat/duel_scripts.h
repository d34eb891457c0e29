// Replay scripts that bring heroes together on one spot of map 2 for a duel.
#pragma once

#include <string>
#include <vector>

#include "support/game_script.h"

namespace duel_script {

using game_script::Key;
using game_script::Set;
using game_script::SetPlayer;

// A hero's fighting values, set so that nothing of his race's start values shows through.
struct Fighter {
  int LifePoints = 30;
  int HitChance = 100;
  int Weapon = 0;
  int Armour = 0;
  int Shield = 0;
  int SpellsReady = 0;
  int SpellCharges = 0;
  int Level = 1;
  int Gold = 0;
  int Experience = 0;
};

inline std::string Equip(int p, const Fighter& f) {
  const auto number = [&](const std::string& field, int value) {
    return SetPlayer(p, field, std::to_string(value));
  };
  return number("LifePoints", f.LifePoints) + number("HitChance", f.HitChance) +
         number("Weapon", f.Weapon) + number("Armour", f.Armour) + number("Shield", f.Shield) +
         number("SpellsReady", f.SpellsReady) + number("SpellCharges", f.SpellCharges) +
         number("Level", f.Level) + number("Gold", f.Gold) + number("Experience", f.Experience);
}

// Field 2 of map 2, where the walker starts, and field 3 to its right, where the others wait; both
// have no events.
inline std::string OnField(int p, int x) {
  return SetPlayer(p, "X", std::to_string(x)) + SetPlayer(p, "Y", "182");
}
inline std::string OnWalkersField(int p) { return OnField(p, 96); }
inline std::string OnTheSpot(int p) { return OnField(p, 123); }

// Every hero ends his turn once, and those before the walker once more: the map is shown afresh,
// the first round is over and the prompt is the walker's.
inline std::string PassTurnsTo(int walker, int heroes) {
  std::string script = Set("ShownPicture", "0");
  for (int i = 1; i < heroes + walker; ++i) script += Key("W");
  return script;
}

// The current hero's walk of one preset step to the right, onto the spot.
inline std::string StepOntoTheSpot() {
  return Set("SpellSteps", "1") + Set("DiceRoll", "1") + Key("G") + Key("Right");
}

struct Meeting {
  int Seed = 1;
  std::vector<std::string> Names;
  std::vector<Fighter> Fighters;  // heroes 1, 2, ... in order
  int Walker = 1;
  std::vector<int> Waiting = {2};
};

// A new game of these heroes in which the walker steps onto the spot where the waiting ones stand.
// Before the walk, `setUp` is played (for example "set FirstRound 1").
inline std::string MeetOnTheSpot(const Meeting& m, const std::string& setUp = "") {
  std::string script = game_script::NewGame(m.Seed, m.Names) + OnWalkersField(m.Walker);
  for (int p : m.Waiting) script += OnTheSpot(p);
  for (size_t i = 0; i < m.Fighters.size(); ++i) {
    script += Equip(static_cast<int>(i) + 1, m.Fighters[i]);
  }
  return script + PassTurnsTo(m.Walker, static_cast<int>(m.Names.size())) + setUp +
         StepOntoTheSpot();
}

// Anna walks onto Bert.
inline std::string AnnaMeetsBert(int seed, const Fighter& anna, const Fighter& bert) {
  return MeetOnTheSpot({.Seed = seed, .Names = {"Anna", "Bert"}, .Fighters = {anna, bert}});
}

// "K" at the meeting, and the key that closes the duel's window at its end.
inline std::string FightToTheEnd() { return Key("K") + Key("Space"); }

}  // namespace duel_script
