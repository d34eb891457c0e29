// The ferry crossing: the fare, the passage to the other shore, or the step back from the landing.
#include "board/crossing.h"

#include <string>
#include <string_view>

#include "core/board_data.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/hero_view.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/delay.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"

namespace {
constexpr unsigned AnswerPause = 2000;
constexpr int AnswerLine = 75;

// The ferry's question keeps the pointer over its own line and leaves it where it stands.
const YesNoPointer FerryPointer = {.Box = {216, 143, 346, 153}, .Release = ReleaseRule::Any};

const CrossingRecord* CrossingOnMap(uint8_t map) {
  for (const CrossingRecord& crossing : Crossings) {
    if (crossing.Map == map) return &crossing;
  }
  return nullptr;
}

// The answer stands for two seconds before the dialog closes.
void ShowAnswer(std::string_view utf8) {
  pc::OutTextXY(10, AnswerLine, pc::Cp437(utf8));
  Delay(AnswerPause);
  CloseSmallDialog();
}

// Onto the field in front of the landing, in the same row.
void StepBack(const CrossingRecord& crossing) {
  CurrentHero().X = Boards[crossing.Map][crossing.FieldInFront].X;
}

void Cross(const CrossingRecord& crossing) {
  PlayerRecord& hero = CurrentHero();
  const FieldRecord& arrival = Boards[crossing.ArrivalMapElsewhere][crossing.ArrivalFieldElsewhere];
  hero.X = arrival.X;
  hero.Y = arrival.Y;
  ShowPicture(crossing.ArrivalMapElsewhere);
}
}  // namespace

void OfferCrossing() {
  DiceRoll = 0;
  const CrossingRecord* crossing = CrossingOnMap(CurrentHero().Picture);
  if (crossing == nullptr) return StopWalk();

  PlayerRecord& hero = CurrentHero();
  OpenSmallDialog();
  pc::OutTextXY(10, 5, "Gold: " + std::to_string(hero.Gold) + " T.");
  pc::OutTextXY(10, 25, pc::Cp437("Überfahrt kostet 500 T."));
  YesNoChoice(45, FerryPointer);
  if (LastKey == 'N') {
    CloseSmallDialog();
    StepBack(*crossing);
  } else if (hero.Gold < FerryFare) {
    ShowAnswer("Zu teuer.");
    StepBack(*crossing);
  } else {
    PayGold(hero, FerryFare);
    ShowAnswer("Fahrt beginnt ...");
    Cross(*crossing);
  }
  WalkStopped = 1;
}
