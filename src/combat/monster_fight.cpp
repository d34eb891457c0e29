// The fight of a hero against a monster: the rounds, the end and the fallen hero's new start.
#include "combat/monster_fight.h"

#include <string>

#include "combat/combat_spells.h"
#include "combat/fight_rules.h"
#include "combat/fight_state.h"
#include "combat/fight_window.h"
#include "combat/flight.h"
#include "combat/hero_attack.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/hero_view.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"
#include "screen/action_choice.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"

namespace {
void MonsterStrikes(FightState& fight) {
  const int roll = pc::Random(100) + 1;
  if (fight.Monster.Attack < roll) {
    DrawAfterName(fight.MonsterName, " hat nicht getroffen !", 15);
    return;
  }
  const int damage = MonsterStrikeDamage(fight.Monster.Attack, pc::Random(6) + 1, fight.Defence);
  // A blow the armour takes whole still counts as a hit.
  DrawAfterName(fight.MonsterName, " hat getroffen.", 15);
  fight.Hero.LifePoints = static_cast<int16_t>(fight.Hero.LifePoints - damage);
}

void RunAction(FightState& fight, uint8_t key) {
  switch (key) {
    case 'K':
      HeroAttack(fight);
      break;
    case 'Z':
      ChooseCombatSpell(fight);
      break;
    default:
      TryToFlee(fight);
  }
}

void FightRound(FightState& fight) {
  fight.Fled = false;
  ShowPointerIn(FightPointerBox, fight.Pointer);
  ClearFightWindow();
  MessageText = pc::Cp437("Ein(e) ") + fight.MonsterName + pc::Cp437(" greift ") + fight.HeroName +
                pc::Cp437(" an ...");
  pc::OutTextXY(10, 5, MessageText);
  MonsterStrikes(fight);
  // A hero struck down gets no answer in that round.
  if (fight.Hero.LifePoints > 0) {
    pc::OutTextXY(10, 35,
                  fight.HeroName + pc::Cp437("`s LP: ") + std::to_string(fight.Hero.LifePoints));
    // Button 7 is no action in a fight against a monster.
    RunAction(fight, ChooseAction({.Actions = "KZF", .Place = &fight.Pointer}));
  }
  HidePointer();
  WaitForKeyOrClick(ReleaseRule::Any);
}

// The end texts, and what the end brings: the reward for a kill, no life left for a fall.
void EndFight(FightState& fight) {
  if (fight.Fled) {
    pc::OutTextXY(10, 115, fight.HeroName + pc::Cp437(" erhält nichts !"));
  } else if (FightWon == 1) {
    pc::OutTextXY(10, 115,
                  fight.HeroName + pc::Cp437(" erhält " + std::to_string(fight.StartLifePoints) +
                                             " Erfahrungspunkte"));
    pc::OutTextXY(10, 125, pc::Cp437("und " + std::to_string(fight.Monster.Gold) + " Taler."));
    AddExperience(fight.Hero, static_cast<unsigned>(fight.StartLifePoints));
    AddGold(fight.Hero, fight.Monster.Gold);
  } else {
    pc::OutTextXY(10, 115, fight.HeroName + pc::Cp437(" ist im Kampf gefallen !"));
    fight.Hero.LifePoints = 0;
  }
}
}  // namespace

void FightMonster(const MonsterRecord& monster, PlayerRecord& hero) {
  FightState fight{.Monster = monster,
                   .Hero = hero,
                   .HeroName = hero.Name,
                   .MonsterName = monster.Name,
                   .StartLifePoints = monster.LifePoints,
                   .Defence = static_cast<int16_t>(Defence(hero)),
                   .SavedPicture = hero.Picture};
  if (PicturesOff == 0) ShowPicture(monster.Picture);
  OpenWideDialog();
  FightWon = 0;

  do {
    FightRound(fight);
  } while (FightWon == 0 && hero.LifePoints > 0 && !fight.Fled);

  EndFight(fight);
  WaitForKeyOrClick(ReleaseRule::ExactlyOne);
  CloseWideDialog();
  const bool fallen = CurrentHero().LifePoints == 0;
  if (fallen) {
    DrawToken(CurrentPlayer, TokenAction::Erase);
    InitHero(CurrentPlayer);
  }
  // A fallen hero's picture is now the start map, which the turn loop shows next.
  if (PicturesOff == 0 && !fallen) ShowPicture(fight.SavedPicture);
}
