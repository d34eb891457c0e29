// Toll fields: the stop, the choice between guard, toll and way back, and the change of holder.
#include "board/toll_fields.h"

#include <string>

#include "combat/monster_fight.h"
#include "core/board_data.h"
#include "core/game_state.h"
#include "core/hero_rewards.h"
#include "core/monsters.h"
#include "screen/action_choice.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"

namespace {
// Toolbar buttons 5 to 8; the pointer keeps the walk's rows.
constexpr int PointerLeft = 204;
constexpr int PointerRight = 391;
constexpr pc::Point PointerStart = {298, 305};

constexpr uint16_t TollToNobody = 5;
constexpr uint16_t TollToHolder = 15;

static_assert(FirstGuard + MaxGuardLevel <= MonsterCount);

// Back onto the field the last step came from.
void GoBack() {
  CurrentHero().X = PreviousX;
  CurrentHero().Y = PreviousY;
}

void PayToll(const TollFieldRecord& toll) {
  PlayerRecord& hero = CurrentHero();
  const uint16_t price = toll.Owner == 0 ? TollToNobody : TollToHolder;
  if (hero.Gold < price) return GoBack();
  PayGold(hero, price);
  if (toll.Owner != 0) AddGold(Players[toll.Owner], TollToHolder);
}

void TakeField(int k) {
  const int16_t bit = static_cast<int16_t>(1 << (k - 1));
  for (int i = 1; i <= PlayerCount; ++i)
    Players[i].TollBits = static_cast<int16_t>(Players[i].TollBits & ~bit);
  CurrentHero().TollBits = static_cast<int16_t>(CurrentHero().TollBits | bit);
  TollFieldRecord& toll = TollFields[k];
  toll.Owner = CurrentPlayer;
  if (toll.GuardLevel < MaxGuardLevel) ++toll.GuardLevel;
}

void FightGuard(int k) {
  const PlayerRecord& hero = CurrentHero();
  const int16_t x = hero.X;
  const int16_t y = hero.Y;
  FightMonster(Monsters[FirstGuard + TollFields[k].GuardLevel], CurrentHero());
  if (FightWon == 1) return TakeField(k);
  // A hero who fell starts again on the start field, never a toll field; one who fled is still
  // where the fight found him.
  if (hero.X == x && hero.Y == y) GoBack();
}
}  // namespace

int TollIndex(int map, int field) {
  for (int k = 1; k <= TollFieldCount; ++k) {
    if (TollFields[k].Map == map && TollFields[k].Field == field) return k;
  }
  return 0;
}

void EnterTollField() {
  const int k = TollIndex(ShownPicture, CurrentField);
  if (k != 0 && TollFields[k].Owner == CurrentPlayer) return;
  StopWalk();
  if (k == 0) return;

  MessageText = CurrentHero().Name + " ist auf einem Zollfeld.";
  ShowMessage(MessageText);
  ConfinePointerX(PointerLeft, PointerRight);
  PlacePointer(PointerStart.X, PointerStart.Y);
  ShowPointer();
  const uint8_t action = ChooseAction({.Actions = "KHF"});
  HidePointer();

  switch (action) {
    case 'K':
      FightGuard(k);
      break;
    case 'H':
      PayToll(TollFields[k]);
      break;
    default:
      GoBack();
  }
}
