// The walk: the die, reading the directions, the steps, the field events and the meetings.
#include "turn/walk.h"

#include <string>

#include "board/crossing.h"
#include "board/inscriptions.h"
#include "board/map_passages.h"
#include "board/toll_fields.h"
#include "board/walk_pad.h"
#include "combat/duel.h"
#include "combat/monster_fight.h"
#include "combat/region_encounter.h"
#include "core/board_data.h"
#include "core/find_field.h"
#include "core/game_state.h"
#include "core/hero_view.h"
#include "core/monsters.h"
#include "core/walk_directions.h"
#include "places/guild.h"
#include "places/healer.h"
#include "places/horse_stable.h"
#include "places/mage_village.h"
#include "places/shop_entry.h"
#include "platform/random.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"
#include "screen/prompt_scope.h"

namespace {
bool IsDirection(uint8_t key) { return DirectionOfKey(key).Exit != 0; }

constexpr pc::PromptKey DirectionKeys[] = {{KeyUp, true, "hoch"},
                                           {KeyLeft, true, "links"},
                                           {KeyRight, true, "rechts"},
                                           {KeyDown, true, "runter"}};

void FightMonsterOfGroup(int first) { FightMonster(MonsterOfGroup(first), CurrentHero()); }

using FieldEvent = void (*)();

struct FlagEvent {
  uint16_t Flag;
  FieldEvent Run;
  bool OnArrival;  // otherwise only when the walk ends on the field
};

// The events of a field, in the order they run; arrival runs the same order without the fights.
const FlagEvent FieldEvents[] = {
    {MonstersA, [] { FightMonsterOfGroup(1); }, false},
    {MonstersB, [] { FightMonsterOfGroup(6); }, false},
    {MonstersC, [] { FightMonsterOfGroup(11); }, false},
    {Toll, EnterTollField, true},
    {SubMapEntrance, EnterSubMap, true},
    {Shop, ShopEntry, true},
    {MageVillage, MageVillageEntry, true},
    {HorseStable, VisitHorseStable, true},
    {GuildOrBank, GuildOrBankEntry, true},
    {Crossing, OfferCrossing, true},
    {Healer, VisitHealer, true},
    {Encounter, RegionEncounter, false},
    {MapEdge, CrossMapEdge, true},
    {Inscription, ReadInscription, true},
};

// The flags are read once: an event that moves the hero or changes the map does not change which
// events follow.
void RunFieldEvents(bool arrival) {
  const uint16_t flags = Boards[ShownPicture][CurrentField].Flags;
  for (const FlagEvent& event : FieldEvents) {
    if ((flags & event.Flag) != 0 && (event.OnArrival || !arrival)) event.Run();
  }
}

uint8_t RollDie(const PlayerRecord& hero) {
  const int sides = hero.HasHorse ? hero.Speed + 2 : hero.Speed;
  return static_cast<uint8_t>(pc::Random(sides) + 1);
}

// Waits for an arrow key or a click on the arrow pad; a click moves the pointer's place.
void ReadDirection(pc::Point& pointer) {
  ShowPointer();
  const PromptScope scope({.Kind = pc::PromptKind::Direction, .Keys = DirectionKeys});
  do {
    LastKey = 0;
    if (WaitForInput(ReleaseRule::ExactlyOne) == WaitEnd::Click) {
      pointer = {MouseX, MouseY};
      LastKey = DirectionAt(MouseX, MouseY);
    } else if (ReadKey() == 0) {
      LastKey = ReadKey();
    }
  } while (!IsDirection(LastKey));
  HidePointer();
}

bool Step() {
  CurrentField = FindField();
  const FieldRecord& field = Boards[ShownPicture][CurrentField];
  if ((field.Flags & LongStep) != 0) return TakeLongStep();
  const WalkDirection direction = DirectionOfKey(LastKey);
  if ((field.Exits & direction.Exit) == 0) return false;
  LeaveField();
  PlayerRecord& hero = CurrentHero();
  hero.X = static_cast<int16_t>(hero.X + direction.Dx);
  hero.Y = static_cast<int16_t>(hero.Y + direction.Dy);
  return true;
}

// Heroes are compared by position alone, so a hero on another map at the same X and Y meets too.
void MeetHeroesOnTheSpot() {
  if (FirstRound != 0) return;
  const PlayerRecord& hero = CurrentHero();
  for (int i = 1; i <= PlayerCount; ++i) {
    if (i == CurrentPlayer || Players[i].X != hero.X || Players[i].Y != hero.Y) continue;
    TakeOverTokenBackgroundOf(i);
    Duel(i);
  }
}
}  // namespace

void Walk() {
  if (HasWalked == 1) return;
  HasWalked = 1;
  if (SpellSteps == 0) {
    DiceRoll = RollDie(CurrentHero());
  } else {
    HasCast = 1;
  }
  SpellSteps = 0;

  pc::Point pointer = PadPointerStart;
  while (DiceRoll != 0) {
    // Neither a walk nor a loaded game leaves a hero off the fields; should one be there, he could
    // never make a step, so his walk ends at once instead of waiting for ever.
    if (FindField() == 0) {
      StopWalk();
      break;
    }
    ConfinePointer(PadPointerBox.Left, PadPointerBox.Top, PadPointerBox.Right,
                   PadPointerBox.Bottom);
    PlacePointer(pointer.X, pointer.Y);
    MessageText = CurrentHero().Name + " darf " + std::to_string(DiceRoll) + " Schritte gehen.";
    ShowMessage(MessageText);
    do {
      ReadDirection(pointer);
    } while (!Step());

    CurrentField = FindField();
    WalkStopped = 0;
    RunFieldEvents(true);
    if (WalkStopped == 0) --DiceRoll;
    DrawToken(CurrentPlayer, TokenAction::Save);
  }
  LastKey = 0;

  MeetHeroesOnTheSpot();
  if (WalkStopped == 1) return;
  RunFieldEvents(false);
}
