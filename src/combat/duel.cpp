// The duel between two heroes: the meeting, the flight, the rounds and the spoils.
#include "combat/duel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "combat/duel_actions.h"
#include "combat/duel_rules.h"
#include "combat/duel_state.h"
#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/hero_view.h"
#include "core/spell_charges.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/action_choice.h"
#include "screen/delay.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"

namespace {
constexpr unsigned FlightPause = 2000;
constexpr unsigned RoundPause = 1500;

void DrawMeeting(int challenged) {
  const PlayerRecord& other = Players[challenged];
  pc::OutTextXY(10, 5, CurrentHero().Name + pc::Cp437(" trifft ") + other.Name);
  pc::OutTextXY(10, 25, pc::Cp437("[K]ampf"));
  pc::OutTextXY(10, 35, pc::Cp437("[F]lucht"));
  pc::OutTextXY(10, 65, other.Name + pc::Cp437(" besitzt " + std::to_string(other.Gold) + " T."));
}

uint8_t ReadMeetingChoice(DuelState& duel) {
  ShowPointerIn(FightPointerBox, duel.Pointer);
  const uint8_t choice = ChooseAction({.Actions = "KF",
                                       .Release = ReleaseRule::ExactlyOne,
                                       .Place = &duel.Pointer,
                                       .PlaceEachWait = true});
  HidePointer();
  return choice;
}

void Flee() {
  pc::OutTextXY(10, 135, CurrentHero().Name + pc::Cp437(" flieht ..."));
  Delay(FlightPause);
}

void DuelRound(DuelState& duel) {
  const PlayerRecord& attacker = Players[duel.Attacker];
  duel.Defence = static_cast<int16_t>(Defence(Players[duel.Defender]));
  ClearFightWindow();
  MessageText =
      attacker.Name + pc::Cp437(" greift ") + Players[duel.Defender].Name + pc::Cp437(" an ...");
  pc::OutTextXY(10, 5, MessageText);
  // Each hero strikes with his best means.
  if ((attacker.SpellsReady & LightningReady) != 0) {
    LightningInDuel(duel);
  } else if (FireballCharges(attacker.SpellCharges) > 0) {
    FireballInDuel(duel);
  } else {
    DuelStrike(duel);
  }
  std::swap(duel.Attacker, duel.Defender);
  Delay(RoundPause);
}

// After the swap the attacker is the hero just struck.
bool DuelOver(const DuelState& duel) {
  return Players[duel.Challenged].LifePoints == BadlyWounded ||
         Players[duel.Attacker].LifePoints == BadlyWounded;
}

// The challenged hero is looked at first: with both at 1 life point, he is the one who lost.
void TakeSpoils(const DuelState& duel) {
  const bool challengedLost = Players[duel.Challenged].LifePoints == BadlyWounded;
  PlayerRecord& loser = challengedLost ? Players[duel.Challenged] : CurrentHero();
  PlayerRecord& winner = challengedLost ? CurrentHero() : Players[duel.Challenged];
  // A hero can start below 1 life point only from a replay's set; he is worth nothing then, not
  // a wrapped 65535.
  const int experience = std::max<int>(
      0, challengedLost ? duel.ChallengedStartLifePoints : duel.CurrentStartLifePoints);
  pc::OutTextXY(10, 115, loser.Name + pc::Cp437(" ist schwer verwundet !"));
  pc::OutTextXY(
      10, 125,
      winner.Name + pc::Cp437(" erhält " + std::to_string(experience) + " Erfahrungspunkte."));
  AddExperience(winner, static_cast<unsigned>(experience));
  pc::OutTextXY(10, 135, pc::Cp437("und " + std::to_string(loser.Gold) + " Taler."));
  AddGold(winner, loser.Gold);
  loser.Gold = 0;
}

// The rounds until one hero is left with 1 life point; false when neither can ever wound the other,
// whose rounds would never end (see docs/deviations.md).
bool FightRounds(DuelState& duel) {
  do {
    if (DuelUndecided(CurrentHero(), Players[duel.Challenged])) return false;
    DuelRound(duel);
  } while (!DuelOver(duel));
  return true;
}

void Fight(DuelState& duel) {
  // The fight's look from the start, also for a duel that ends undecided before its first round.
  ClearFightWindow();
  duel.Attacker = CurrentPlayer;
  duel.Defender = duel.Challenged;
  duel.ChallengedStartLifePoints = Players[duel.Challenged].LifePoints;
  duel.CurrentStartLifePoints = CurrentHero().LifePoints;
  if (FightRounds(duel)) {
    TakeSpoils(duel);
  } else {
    pc::OutTextXY(10, 115, pc::Cp437("Keiner kann den anderen verwunden."));
  }
  WaitForKeyOrClick(ReleaseRule::ExactlyOne);
}
}  // namespace

void Duel(int challenged) {
  DuelState duel{.Challenged = challenged, .SavedPicture = CurrentHero().Picture};
  if (PicturesOff == 0) ShowPicture(CurrentHero().PortraitPicture);
  // The wide window from the meeting on, so that two long names and a purse of five digits fit its
  // lines (see docs/deviations.md); the fight goes on in it.
  OpenWideDialog();
  DrawMeeting(challenged);
  if (ReadMeetingChoice(duel) == 'F') {
    Flee();
  } else {
    Fight(duel);
  }
  CloseWideDialog();
  if (PicturesOff == 0) ShowPicture(duel.SavedPicture);
}
