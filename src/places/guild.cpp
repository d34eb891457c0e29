// The adventurers' guild: the victory of the whole formula, the rise in level, and the bank's door.
#include "places/guild.h"

#include <string>

#include "board/inscriptions.h"
#include "board/place_exits.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/hero_view.h"
#include "core/item_catalogue.h"
#include "places/bank.h"
#include "places/place_dialog.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/delay.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"

namespace {
constexpr uint8_t BankMap = 5;
constexpr unsigned VictoryPause = 12000;
constexpr int OfferLine = 65;

void Print(int y, const std::string& cp437) { pc::OutTextXY(10, y, cp437); }

// The three lines of a hero who cannot rise yet, and what he lacks.
void TellWhatIsMissing(const PlayerRecord& hero, int level, unsigned missing, const char* what) {
  Print(25, hero.Name + " kann noch");
  Print(35, "nicht in die " + std::to_string(level) + ". Stufe");
  Print(45, "aufsteigen.");
  Print(55, "Es fehlen noch " + std::to_string(missing));
  Print(65, what);
}

// Offers the next level; returns whether the hero took it. Experience is a threshold, not a price:
// only the fee is paid.
bool OfferRise(PlayerRecord& hero, int level) {
  const LevelRecord& next = LevelTable[level];
  Print(25, hero.Name + " kann in die");
  Print(35, std::to_string(level) + ". Stufe aufsteigen.");
  Print(45, pc::Cp437("Gebühr: ") + std::to_string(next.Fee) + " T");
  YesNoChoice(OfferLine);
  if (LastKey != 'J') return false;
  hero.Level = static_cast<uint8_t>(level);
  PayGold(hero, next.Fee);
  Print(85, std::to_string(level) + ". Stufe erreicht.");
  return true;
}

// Returns false when the hero declined an offer, which closes the guild without a further wait.
bool AdviseVisitor(PlayerRecord& hero) {
  if (hero.Level >= MaxLevel) {
    Print(25, hero.Name + pc::Cp437(" hat die höchste"));
    Print(35, "Stufe erreicht.");
    return true;
  }
  const int level = hero.Level + 1;
  const LevelRecord& next = LevelTable[level];
  if (next.ExperienceNeeded > hero.Experience) {
    TellWhatIsMissing(hero, level, next.ExperienceNeeded - hero.Experience, "Erfahrungspunkte.");
    return true;
  }
  if (next.Fee > hero.Gold) {
    TellWhatIsMissing(hero, level, next.Fee - hero.Gold, "Taler.");
    return true;
  }
  return OfferRise(hero, level);
}

void VisitGuild() {
  PlayerRecord& hero = CurrentHero();
  if (hero.FormulaBits == WholeFormula) {
    ShowPicture(VictoryPicture);
    Delay(VictoryPause);
    GameOver = 1;
    return;
  }
  AnnounceVisit(" ist in der Gilde der Abenteurer.");
  DrawGoldLine(hero);
  const bool waits = AdviseVisitor(hero);
  StepOutOfPlace();
  if (waits) WaitForKeyOrClick(ReleaseRule::Any);
  CloseSmallDialog();
}
}  // namespace

void GuildOrBankEntry() {
  StopWalk();
  if (ShownPicture == BankMap) {
    VisitBank();
  } else {
    VisitGuild();
  }
}
