// The two healers, on map 3 and on map 6: all life points back for 1 T per 3 lost.
#include "places/healer.h"

#include <string>

#include "board/place_exits.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"

namespace {
constexpr int LifePointsPerTaler = 3;
constexpr int AnswerRow = 95;

// Whether the hero answered the offer with "Ja".
bool OfferHealing(PlayerRecord& hero, int loss) {
  const int cost = loss / LifePointsPerTaler;
  pc::OutTextXY(10, 15, hero.Name + " hat " + std::to_string(loss) + " LP");
  pc::OutTextXY(10, 25, "verloren.");
  pc::OutTextXY(10, 35, pc::Cp437("Die Kosten für die"));
  pc::OutTextXY(10, 45, "Heilung sind " + std::to_string(cost) + " T.");
  YesNoChoice(65);
  if (LastKey != 'J') return false;
  if (cost > hero.Gold) {
    pc::OutTextXY(10, AnswerRow, "Nicht genug Gold.");
  } else {
    PayGold(hero, cost);
    hero.LifePoints = hero.MaxLifePoints;
    pc::OutTextXY(10, AnswerRow, hero.Name + " ist geheilt.");
  }
  return true;
}
}  // namespace

// The healer says nothing on the message line, and his gold line has no " T".
void VisitHealer() {
  StopWalk();
  PlayerRecord& hero = CurrentHero();
  OpenSmallDialog();
  pc::OutTextXY(10, 5, "Gold: " + std::to_string(hero.Gold));
  // Counted in full: a loss of 256 or more is not taken for a small one, and a hero above his
  // maximum (only a replay's set makes one) has lost nothing (see docs/deviations.md).
  const int loss = hero.MaxLifePoints - hero.LifePoints;
  bool wait = true;
  if (loss <= 0) {
    pc::OutTextXY(10, 15, hero.Name + pc::Cp437(" benötigt"));
    pc::OutTextXY(10, 25, "keine Hilfe.");
  } else {
    wait = OfferHealing(hero, loss);
  }
  StepOutOfPlace();
  if (wait) WaitForKeyOrClick(ReleaseRule::Any);
  CloseSmallDialog();
}
