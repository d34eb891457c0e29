// The mage village: spell charges at 25 Taler each, three in all at the most.
#include "places/mage_village.h"

#include <string>

#include "board/place_exits.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/item_catalogue.h"
#include "core/spell_charges.h"
#include "places/place_dialog.h"
#include "platform/display.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/menu_choice.h"
#include "screen/mouse_input.h"
#include "screen/pointer_box.h"

namespace {
// Sells spell charges one at a time until Esc is chosen. The offers are drawn once before the
// loop, so Sell touches only the gold row and the answer row and leaves the list standing.
// MageVillageEntry wraps the visit for the walk: it moves the hero out and stops the walk, which
// VisitMageVillage alone does not do.
constexpr int GoldRow = 75;
constexpr int AnswerRow = 125;

constexpr MenuBand OfferBands[] = {{25, 33, '1'}, {34, 43, '2'}, {44, 53, '3'}, {54, 63, Esc}};

// The offers as the bar of keys names them: the spells.
std::span<const pc::PromptKey> OfferLabels() {
  static const pc::PromptKey labels[] = {{'1', false, SpellNames[1]},
                                         {'2', false, SpellNames[2]},
                                         {'3', false, SpellNames[3]},
                                         {Esc, false, "Ende"}};
  return labels;
}

void DrawOffers(const PlayerRecord& hero) {
  pc::OutTextXY(10, 5, "Welchen Zauberspruch ?");
  for (int spell = 1; spell <= 3; ++spell) {
    // Spells count from 1, so their lines stand at rows 25, 35 and 45, the rows that OfferBands
    // makes clickable.
    pc::OutTextXY(10, 15 + 10 * spell, std::to_string(spell) + ") " + SpellNames[spell] + "  25 T");
  }
  pc::OutTextXY(10, 55, "[ESC] Ende");
  DrawGoldLine(hero, GoldRow);
}

// A full stock is told before the price.
void Sell(PlayerRecord& hero, int spell) {
  // The limit covers all three spells together. One charge each of spells 1 and 2 is stored as 1 +
  // 4 = 5 and counts as 2, so one more fits; adding spell 3 gives 21, and the next purchase is
  // refused whatever the spell.
  if (ChargesInAll(hero.SpellCharges) >= MaxCharges) {
    pc::OutTextXY(10, AnswerRow, "Kein Platz mehr !");
  } else if (hero.Gold < ChargePrice) {
    pc::OutTextXY(10, AnswerRow, "Zu teuer !");
  } else {
    // The counters alone are stored back, counter 1 + 4 x counter 2 + 16 x counter 3.
    hero.SpellCharges = AddCharges(hero.SpellCharges, spell, 1) & ChargeCounterBits;
    pc::OutTextXY(10, AnswerRow, SpellNames[spell]);
    PayGold(hero, ChargePrice);
    // The old sum is wiped before the new one is drawn, since 75 T printed over 100 T would be
    // unreadable. Refusals cost nothing and skip this.
    ClearDialogLine(GoldRow);
    DrawGoldLine(hero, GoldRow);
  }
}
}  // namespace

void VisitMageVillage() {
  PlayerRecord& hero = CurrentHero();
  AnnounceVisit(" ist in einem Magierdorf.");
  DrawOffers(hero);
  for (;;) {
    ShowPointerIn({218, 125, 350, 161}, pc::Point{340, 160});
    const uint8_t choice =
        ChooseMenuLine({.Bands = OfferBands, .Keys = "123\x1b", .Labels = OfferLabels()});
    // Has to precede the subtraction below, which turns '1' to '3' into spell numbers and would
    // make a negative one of Esc.
    if (choice == Esc) break;
    Sell(hero, choice - '0');
    WaitForKeyOrClick(ReleaseRule::Any);
    ClearDialogLine(AnswerRow);
    HidePointer();
  }
  // Esc leaves the loop before the call at its end, so the pointer is hidden here before the
  // dialog closes.
  HidePointer();
  CloseSmallDialog();
}

void MageVillageEntry() {
  VisitMageVillage();
  StepOutOfPlace();
  StopWalk();
}
