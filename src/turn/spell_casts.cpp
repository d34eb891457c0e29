// What each spell of the spell menu does to the current hero and to his walk.
#include "turn/spell_casts.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/spell_charges.h"
#include "platform/display.h"

namespace {
constexpr int ResultX = 10;
constexpr int ResultY = 135;
constexpr int MagicSleepResultY = 130;

// The walk that follows the menu takes these steps instead of rolling the die.
void PresetWalk(int steps) {
  DiceRoll = static_cast<uint8_t>(steps);
  SpellSteps = 1;
  HasWalked = 0;
}

// The number shown is the spell's strength, also when the hero's most gave him less.
void Heal(int lifePoints, const std::string& spell, int y) {
  PlayerRecord& hero = CurrentHero();
  hero.LifePoints = static_cast<int16_t>(
      std::min(hero.LifePoints + lifePoints, static_cast<int>(hero.MaxLifePoints)));
  pc::OutTextXY(ResultX, y, spell + std::to_string(lifePoints) + " LP");
}

void UseCharge(int spell) {
  PlayerRecord& hero = CurrentHero();
  hero.SpellCharges = AddCharges(hero.SpellCharges, spell, -1);
}
}  // namespace

void CastTeleportation() {
  pc::OutTextXY(ResultX, ResultY, "Teleportation: 10 F.");
  UseCharge(Teleportation);
  PresetWalk(10);
}

void CastHealing() {
  UseCharge(Healing);
  Heal(5 * CurrentHero().Level, "Heilung: ", ResultY);
}

void CastMagicSleep() {
  CurrentHero().SpellsReady &= static_cast<uint8_t>(~MagicSleepReady);
  Heal(2 * CurrentHero().Level + 5, "Magischer Schlaf: ", MagicSleepResultY);
}

void CastSpeed() {
  pc::OutTextXY(ResultX, ResultY, "Geschwindigkeit: 5 F.");
  CurrentHero().SpellsReady &= static_cast<uint8_t>(~SpeedReady);
  PresetWalk(5);
}
