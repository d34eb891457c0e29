// The horse stable on map 5: a horse for 250 T, bought back for 50 to 89 T.
#include "places/horse_stable.h"

#include "board/place_exits.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "places/place_dialog.h"
#include "platform/display.h"
#include "platform/random.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"

namespace {
// Offers a sale to a hero with a horse and a purchase to one without. Trade reads HasHorse again
// after "Ja", so the flag must not change between the question and the trade. A "Ja" leaves an
// answer on the screen and waits for a key; any other reply closes the dialog at once.
constexpr int LowestSalePrice = 50;
constexpr int SalePrices = 40;  // 50 to 89
constexpr int AnswerRow = 75;

void Trade(PlayerRecord& hero) {
  if (hero.HasHorse) {
    pc::OutTextXY(10, AnswerRow, "Pferd verkauft.");
    // Random's result of 0 to 39 is added to 50. The number is drawn only for a sale, and the
    // dialog does not tell the price.
    AddGold(hero, LowestSalePrice + pc::Random(SalePrices));
    hero.HasHorse = false;
  } else if (hero.Gold < HorsePrice) {
    // Exactly 250 T is enough and leaves 0; 249 T is refused with nothing changed.
    pc::OutTextXY(10, AnswerRow, "Zu teuer.");
  } else {
    pc::OutTextXY(10, AnswerRow, "Pferd gekauft.");
    hero.HasHorse = true;
    PayGold(hero, HorsePrice);
  }
}
}  // namespace

// The gold line stays as it was drawn, whatever the trade.
void VisitHorseStable() {
  StopWalk();
  PlayerRecord& hero = CurrentHero();
  AnnounceVisit(" ist in einem Pferdestall.");
  DrawGoldLine(hero);
  if (hero.HasHorse) {
    pc::OutTextXY(10, 25, hero.Name + " hat ein Pferd.");
    pc::OutTextXY(10, 35, "Verkaufen ?");
  } else {
    pc::OutTextXY(10, 25, "Ein Pferd kostet 250 T.");
    pc::OutTextXY(10, 35, "Kaufen ?");
  }
  YesNoChoice(55);
  // Kept from the reply to the question, as it decides both the trade and, after the hero has
  // stepped out, the wait.
  const bool yes = LastKey == 'J';
  if (yes) Trade(hero);
  StepOutOfPlace();
  if (yes) WaitForKeyOrClick(ReleaseRule::Any);
  CloseSmallDialog();
}
