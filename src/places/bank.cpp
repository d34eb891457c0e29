// The bank on map 5: an account to pay Taler into and take them out of, and the map of the land.
#include "places/bank.h"

#include <algorithm>
#include <span>
#include <string>

#include "board/place_exits.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/hero_view.h"
#include "places/place_dialog.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/ega_colours.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/menu_choice.h"
#include "screen/mouse_input.h"
#include "screen/picture_numbers.h"
#include "screen/text_entry.h"

namespace {
// Runs the bank's menu in a loop of its own: clear the answer rows, read a choice, act on it, wait
// for a key, redraw. PayIn and TakeOut move Taler between the hero's Gold and BankBalance and keep
// both within their limits. ShowMapOfTheLand closes the dialog for the overview picture and opens
// it again, so the loop finds it open in either case. Esc leaves the loop, after which the hero
// steps out and the dialog closes.
constexpr int MostInTheAccount = 32767;
constexpr int MostGold = 65535;
constexpr uint16_t MapPrice = 5;
constexpr uint8_t BankMap = 5;
constexpr int AnswerRow = 85;
constexpr int SecondAnswerRow = 95;

// First row, last row and key of each clickable line. The rows follow the texts of DrawMenu, so
// moving a line there means moving its band here.
constexpr MenuBand MenuBands[] = {
    {25, 33, '1'}, {34, 43, '2'}, {44, 53, '3'}, {54, 63, '4'}, {64, 73, Esc}};

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

void DrawMenu(const PlayerRecord& hero) {
  DrawGoldLine(hero);
  pc::OutTextXY(10, 25, pc::Cp437("1) Konto eröffnen"));
  pc::OutTextXY(10, 35, pc::Cp437("2) Konto schließen"));
  pc::OutTextXY(10, 45, pc::Cp437("3) Konto prüfen"));
  pc::OutTextXY(10, 55, "4) Karte (5 Taler)");
  pc::OutTextXY(10, 65, "[ESC] Ende");
}

void ClearAnswer() {
  ClearDialogLine(AnswerRow);
  ClearDialogLine(SecondAnswerRow);
}

// A payment the account cannot hold is refused like one above the gold carried.
void PayIn(PlayerRecord& hero) {
  pc::OutTextXY(10, AnswerRow, "Wieviel einzahlen ?");
  // Only digits are taken, so no sign can be typed and the amount is never negative.
  const std::string typed = EnterText({.X = 18,
                                       .Y = SecondAnswerRow,
                                       .MaxLength = 5,
                                       .Takes = IsDigit,
                                       .TextColour = pc::Black,
                                       .BlankColour = pc::LightGrey});
  // Five digits give at most 99999, which an int holds, so the checks below compare the true
  // amount.
  const int amount = std::stoi(typed);
  ClearAnswer();
  // The sum is formed as an int and tested before it is narrowed to 16 bits: 30000 in the account
  // plus 3000 is 33000, above 32767, and is refused. A refusal changes nothing and prints nothing;
  // the menu still waits for a key. An amount of 0 passes and is reported as paid in.
  if (amount > hero.Gold || hero.BankBalance + amount > MostInTheAccount) return;
  hero.BankBalance = static_cast<int16_t>(hero.BankBalance + amount);
  PayGold(hero, amount);
  pc::OutTextXY(10, AnswerRow, std::to_string(amount) + " T eingezahlt.");
}

// Gold holds at most 65535 T: what it cannot take stays in the account. An overdrawn account
// (only a replay's set makes one) gives nothing.
void TakeOut(PlayerRecord& hero) {
  // With 10000 in the account and 60000 carried, the upper bound is 5535, so 5535 are taken and
  // 4465 stay. A negative balance is raised to 0. The clamp needs Gold to be no more than 65535,
  // or its upper bound would fall below its lower one.
  const int taken = std::clamp<int>(hero.BankBalance, 0, MostGold - hero.Gold);
  pc::OutTextXY(10, AnswerRow, hero.Name + " hebt ");
  pc::OutTextXY(10, SecondAnswerRow, std::to_string(taken) + " T ab.");
  AddGold(hero, taken);
  hero.BankBalance = static_cast<int16_t>(hero.BankBalance - taken);
}

// Whether the map was shown; the dialog is open again afterwards.
bool ShowMapOfTheLand(PlayerRecord& hero) {
  if (hero.Gold < MapPrice) {
    pc::OutTextXY(15, AnswerRow, "Zu teuer.");
    return false;
  }
  // The price is paid before the picture appears; the new sum shows when VisitBank redraws the
  // menu.
  PayGold(hero, MapPrice);
  CloseSmallDialog();
  ShowPicture(OverviewMapPicture);
  WaitForKeyOrClick(ReleaseRule::ExactlyOne);
  // The bank's own map has to be back on the screen before the dialog is opened over it.
  ShowPicture(BankMap);
  OpenSmallDialog();
  ClearDialogLine(AnswerRow);
  return true;
}
}  // namespace

namespace {
// The menu's lines as the bar of keys names them.
std::span<const pc::PromptKey> MenuLabels() {
  static const std::string open = pc::Cp437("eröffnen"), close = pc::Cp437("schließen"),
                           check = pc::Cp437("prüfen");
  // Static, since the caller receives a span onto this array and not a copy.
  static const pc::PromptKey labels[] = {{'1', false, open},
                                         {'2', false, close},
                                         {'3', false, check},
                                         {'4', false, "Karte"},
                                         {Esc, false, "Ende"}};
  return labels;
}
}  // namespace

void VisitBank() {
  PlayerRecord& hero = CurrentHero();
  AnnounceVisit(" ist in der Bank.");
  DrawMenu(hero);
  bool done = false;
  while (!done) {
    ClearAnswer();
    ShowPointerIn({215, 125, 360, 173}, pc::Point{350, 160});
    const uint8_t choice = ChooseMenuLine({.Bands = MenuBands,
                                           .Keys = "1234\x1b",
                                           .Release = ReleaseRule::ExactlyOne,
                                           .Labels = MenuLabels()});
    HidePointer();
    // Stays true for choices that leave an answer to read. A shown map has already waited for its
    // own key, so it clears the flag; a map that was too dear leaves it set.
    bool wait = true;
    switch (choice) {
      case '1':
        PayIn(hero);
        break;
      case '2':
        TakeOut(hero);
        break;
      case '3':
        pc::OutTextXY(10, AnswerRow, "Kontostand: " + std::to_string(hero.BankBalance) + " T");
        break;
      case '4':
        wait = !ShowMapOfTheLand(hero);
        break;
      // Esc is the only key left over from the list given to ChooseMenuLine.
      default:
        done = true;
    }
    if (!done && wait) WaitForKeyOrClick(ReleaseRule::ExactlyOne);
    // Row 5 is the gold line. It is cleared first so that a changed sum is not drawn over the old
    // one. The whole menu is redrawn because the map may have replaced the dialog.
    ClearDialogLine(5);
    DrawMenu(hero);
  }
  StepOutOfPlace();
  CloseSmallDialog();
}
