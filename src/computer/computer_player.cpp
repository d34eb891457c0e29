// The computer's answer to each kind of prompt.
#include "computer/computer_player.h"

#include <algorithm>

#include "board/crossing.h"
#include "computer/fight_odds.h"
#include "computer/hero_goals.h"
#include "computer/purchases.h"
#include "computer/walk_plan.h"
#include "core/item_catalogue.h"
#include "core/monsters.h"
#include "core/spell_charges.h"
#include "core/walk_directions.h"
#include "screen/characters.h"

namespace computer {

namespace {

using pc::PromptKind;

constexpr uint8_t Space = ' ';
constexpr int MostMenuPasses = 12;
constexpr int HealerFee = 3;  // life points a Taler buys

pc::Keystroke Plain(uint8_t key) { return {key, 0}; }

Node HeroNode(const GameView& game) {
  const PlayerRecord& hero = game.Hero();
  return NodeAt(hero.Picture, hero.X, hero.Y);
}

uint16_t FlagsUnderHero(const GameView& game) {
  const Node node = HeroNode(game);
  return node == 0 ? 0 : Boards[MapOf(node)][FieldOf(node)].Flags;
}

bool Low(const PlayerRecord& hero, int percent) {
  return hero.LifePoints * 100 < hero.MaxLifePoints * percent;
}

bool MayRest(const GameView& game) { return !game.HasCast && game.Hero().Region == 0; }

// The healing spell's menu letter, or 0: Magischer Schlaf first, which the next rests refill,
// before a charge that costs Taler.
uint8_t HealingSpell(const PlayerRecord& hero) {
  if ((hero.SpellsReady & MagicSleepReady) != 0) return 'M';
  if (ChargesOf(hero.SpellCharges, Healing) > 0) return 'H';
  return 0;
}

uint8_t TravelSpell(const PlayerRecord& hero, int distance) {
  if (distance >= 12 && ChargesOf(hero.SpellCharges, Teleportation) > 0) return 'T';
  if (distance >= 6 && (hero.SpellsReady & SpeedReady) != 0 && hero.Speed < 6) return 'G';
  return 0;
}

pc::Keystroke Command(const GameView& game, Memory& memory) {
  Notes& notes = memory.Turn;
  notes = Notes{};
  const PlayerRecord& hero = game.Hero();
  const bool alone = game.PlayerCount == 1;
  const uint8_t heal = HealingSpell(hero);
  if (!game.HasCast && heal != 0 && Low(hero, hero.Region != 0 ? 60 : 35)) {
    notes.SpellWanted = heal;
    return Plain('Z');
  }
  if (!game.HasWalked || alone) {
    const Goal goal = ChooseGoal(game, memory.OnErrand);
    memory.OnErrand = goal.What;
    // A hero worn down out here rests before he walks on.
    if (MayRest(game) && (Low(hero, 50) || goal.What == Errand::Rest)) return Plain('R');
    if (!game.HasCast && goal.What != Errand::Train) {
      const Ways ways = WaysTo(game, goal);
      const Node here = HeroNode(game);
      const int distance = here == 0 ? 0 : ways.Distance[here];
      const uint8_t travel = distance == Unreachable ? 0 : TravelSpell(hero, distance);
      if (travel != 0) {
        notes.SpellWanted = travel;
        return Plain('Z');
      }
    }
    return Plain('G');
  }
  return Plain(MayRest(game) && hero.LifePoints < hero.MaxLifePoints ? 'R' : 'W');
}

pc::Keystroke Direction(const GameView& game, Memory& memory) {
  const Goal goal = ChooseGoal(game, memory.OnErrand);
  memory.OnErrand = goal.What;
  const std::optional<int> step = NextStep(game, goal, game.DiceRoll);
  // With no field under him the walk ends by itself; any arrow will do meanwhile.
  return {0, KeyOfDirection(step.value_or(0))};
}

// Whether the hero, sent back from toll field k, would have no way to the goal but across it.
bool ShutInBehind(const GameView& game, int k, const Goal& goal) {
  const Node back = NodeAt(game.Hero().Picture, game.PreviousX, game.PreviousY);
  Passage across = PassageOf(game);
  across.ClosedTolls |= static_cast<uint16_t>(1u << (k - 1));
  return back != 0 && DistancesTo(goal.Nodes, across)[back] == Unreachable;
}

// The toll field the hero stands on, 0 for none.
int TollUnderHero(const GameView& game) {
  const Node node = HeroNode(game);
  for (int k = 1; k <= TollFieldCount; ++k) {
    const TollFieldRecord& toll = (*game.Tolls)[k];
    if (NodeOf(toll.Map, toll.Field) == node) return k;
  }
  return 0;
}

// The monster the hero is fighting, as far as he can tell: the worst of the field's group.
const MonsterRecord& Opponent(const GameView& game) {
  const Node node = HeroNode(game);
  if ((FlagsUnderHero(game) & Toll) != 0) {
    for (int k = 1; k <= TollFieldCount; ++k) {
      const TollFieldRecord& toll = (*game.Tolls)[k];
      if (NodeOf(toll.Map, toll.Field) == node) return Monsters[FirstGuard + toll.GuardLevel];
    }
  }
  const int group = node == 0 ? 0 : FightGroupAt(node);
  return WorstOfGroup(group == 0 ? 1 : group);
}

pc::Keystroke FightRound(const GameView& game, Memory& memory) {
  Notes& notes = memory.Turn;
  const PlayerRecord& hero = game.Hero();
  const MonsterRecord& monster = Opponent(game);
  ++notes.FightRounds;
  // The guard of a toll field that shuts him in: running away only brings him back here.
  const int toll = TollUnderHero(game);
  if (toll != 0 && ShutInBehind(game, toll, ChooseGoal(game, memory.OnErrand))) {
    ++notes.StruckRounds;
    return Plain('K');
  }
  const double done = notes.StruckRounds * HeroDamagePerRound(hero) + notes.SpellDamage;
  if (CanFightOut(monster, hero, hero.LifePoints, done)) {
    ++notes.StruckRounds;
    return Plain('K');
  }
  const bool lightning = (hero.SpellsReady & LightningReady) != 0;
  const bool fireball = ChargesOf(hero.SpellCharges, Fireball) > 0;
  const int spell = lightning ? hero.Level * 2 + 5 : hero.Level * 3;
  // A spell that finishes the monster, as far as the hero can tell, beats running.
  if ((lightning || fireball) && monster.LifePoints - done <= spell) {
    notes.SpellDamage += spell;
    return Plain('Z');
  }
  return Plain('F');
}

pc::Keystroke DuelChoice(const GameView& game) {
  const PlayerRecord& hero = game.Hero();
  for (int p = 1; p <= game.PlayerCount; ++p) {
    const PlayerRecord& other = game.HeroNumber(p);
    if (p == game.Current || other.X != hero.X || other.Y != hero.Y) continue;
    if (!WinsDuel(hero, other)) return Plain('F');
  }
  return Plain('K');
}

pc::Keystroke TollChoice(const GameView& game, Errand errand) {
  const PlayerRecord& hero = game.Hero();
  const Node node = HeroNode(game);
  for (int k = 1; k <= TollFieldCount; ++k) {
    const TollFieldRecord& toll = (*game.Tolls)[k];
    if (NodeOf(toll.Map, toll.Field) != node) continue;
    const MonsterRecord& guard = Monsters[FirstGuard + toll.GuardLevel];
    if (CanFightOut(guard, hero, hero.LifePoints, 0)) return Plain('K');
    const Goal goal = ChooseGoal(game, errand);
    const Ways ways = WaysTo(game, goal);
    // Back, unless the way on lies across the field; the ways to fights for a few Taler keep
    // this side of the toll fields where they can.
    const Node back = NodeAt(hero.Picture, game.PreviousX, game.PreviousY);
    const bool backLeadsOn = back != 0 && ways.Distance[back] != Unreachable;
    const bool avoided = (ways.Tolls.ClosedTolls & (1u << (k - 1))) != 0;
    if (backLeadsOn && (avoided || ways.Distance[back] <= ways.Distance[node])) return Plain('F');
    const int price = toll.Owner == 0 ? 5 : 15;
    if (hero.Gold >= price) return Plain('H');
    // Shut in with too little gold, no way on but across this field: the guard is his only hope.
    return Plain(ShutInBehind(game, k, goal) ? 'K' : 'F');
  }
  return Plain('F');
}

uint8_t BankChoice(const GameView& game, Notes& notes) {
  if (notes.LastMenuKey == 0) {
    if (WithdrawalHelps(game)) return '2';
    if (const int amount = Deposit(game); amount > 0) {
      notes.Typing = std::to_string(std::min(amount, 99999));
      notes.Typed = 0;
      return '1';
    }
    return '3';
  }
  return Esc;
}

uint8_t SmithChoice(const PlayerRecord& hero) {
  if (WantedWeapon(hero) == 0) return Esc;
  return hero.Weapon != 0 ? 'V' : 'K';
}

uint8_t DealerChoice(const PlayerRecord& hero) {
  if (WantedArmour(hero) != 0) return hero.Armour != 0 ? '2' : '1';
  if (WantedShield(hero) != 0) return hero.Shield != 0 ? '4' : '3';
  return Esc;
}

uint8_t VillageChoice(const PlayerRecord& hero) {
  const int spell = WantedCharge(hero);
  return spell == 0 ? Esc : static_cast<uint8_t>('0' + spell);
}

// The price list line of the item, by its place in the race's list.
uint8_t LineOf(const std::vector<int>& list, int item) {
  const auto at = std::find(list.begin(), list.end(), item);
  if (item == 0 || at == list.end()) return Esc;
  return static_cast<uint8_t>('0' + (at - list.begin()));
}

uint8_t PriceListChoice(const GameView& game, const Notes& notes) {
  const PlayerRecord& hero = game.Hero();
  if (hero.Picture == 3) return LineOf(WeaponsFor(hero.Race), WantedWeapon(hero));
  if (notes.LastMenuKey == '1') return LineOf(ArmoursFor(hero.Race), WantedArmour(hero));
  return LineOf(ShieldsFor(hero.Race), WantedShield(hero));
}

bool IsPriceList(const Prompt& prompt) { return prompt.Takes('0') && prompt.Takes(Esc); }

pc::Keystroke Menu(const GameView& game, const Prompt& prompt, Notes& notes) {
  const PlayerRecord& hero = game.Hero();
  uint8_t key = Esc;
  if (prompt.Takes('B') || (prompt.Takes('F') && !prompt.Takes(Esc) && !prompt.Takes('1'))) {
    // The fight's spells: no way back without casting.
    key = prompt.Takes('B') ? 'B' : 'F';
  } else if (prompt.Takes('T') || prompt.Takes('H') || prompt.Takes('M') || prompt.Takes('G') ||
             (prompt.KeyCount == 1 && prompt.Takes(Esc))) {
    key = prompt.Takes(notes.SpellWanted) ? notes.SpellWanted : Esc;
    notes.SpellWanted = 0;
  } else if (IsPriceList(prompt)) {
    key = PriceListChoice(game, notes);
  } else if (++notes.MenuPasses > MostMenuPasses) {
    key = Esc;
  } else if (prompt.Takes('K') && prompt.Takes('V')) {
    key = SmithChoice(hero);
  } else if (prompt.Takes('4') && hero.Picture == 4) {
    key = DealerChoice(hero);
  } else if (prompt.Takes('4') && hero.Picture == 5) {
    key = BankChoice(game, notes);
  } else if (prompt.Takes('3')) {
    key = VillageChoice(hero);
  }
  if (!prompt.Takes(key)) key = prompt.Takes(Esc) ? Esc : prompt.Keys[0];
  notes.LastMenuKey = key;
  return Plain(key);
}

pc::Keystroke YesNo(const GameView& game, const Notes& notes, Errand errand) {
  const PlayerRecord& hero = game.Hero();
  const uint16_t flags = FlagsUnderHero(game);
  bool yes = false;
  if ((flags & Healer) != 0) {
    yes = (hero.MaxLifePoints - hero.LifePoints) / HealerFee <= hero.Gold;
  } else if ((flags & HorseStable) != 0) {
    yes = !hero.HasHorse && WantsHorse(hero);
  } else if ((flags & Crossing) != 0) {
    // Across when the way on from the other side is the shorter one.
    const Ways ways = WaysTo(game, ChooseGoal(game, errand));
    const Node here = HeroNode(game);
    const StepOutcome* crossing = nullptr;
    for (int direction = 0; direction < DirectionCount && here != 0; ++direction) {
      const Node before = StepFrom(here, direction).To;
      for (int back = 0; back < DirectionCount && before != 0; ++back) {
        const StepOutcome& step = StepFrom(before, back);
        if (step.What == Arrival::Crossing) crossing = &step;
      }
    }
    yes = hero.Gold >= FerryFare && crossing != nullptr &&
          ways.Distance[crossing->To] < ways.Distance[crossing->After];
  } else if ((flags & GuildOrBank) != 0) {
    yes = true;
  } else if ((flags & Shop) != 0) {
    // A sale: asked for only when the hero wants something better in its place.
    yes = notes.LastMenuKey == 'V' || notes.LastMenuKey == '2' || notes.LastMenuKey == '4';
  }
  return Plain(yes ? 'J' : 'N');
}

pc::Keystroke Typing(Notes& notes) {
  if (notes.Typed < notes.Typing.size())
    return Plain(static_cast<uint8_t>(notes.Typing[notes.Typed++]));
  return Plain(Enter);
}

}  // namespace

std::optional<pc::Keystroke> ChooseKey(const GameView& game, const Prompt& prompt, Memory& memory) {
  Notes& notes = memory.Turn;
  switch (prompt.Kind) {
    case PromptKind::None:
      return std::nullopt;
    case PromptKind::Command:
      return Command(game, memory);
    case PromptKind::Direction:
      notes = Notes{};
      return Direction(game, memory);
    case PromptKind::Action:
      if (prompt.Takes('H')) return TollChoice(game, memory.OnErrand);
      if (!prompt.Takes('Z')) return DuelChoice(game);
      return FightRound(game, memory);
    case PromptKind::Menu:
      return Menu(game, prompt, notes);
    case PromptKind::YesNo:
      return YesNo(game, notes, memory.OnErrand);
    case PromptKind::Wait:
    case PromptKind::TimedWait:
      return Plain(Space);
    case PromptKind::Text:
      return Typing(notes);
  }
  return std::nullopt;
}

bool ComputerPlayer::PlaysAny() const {
  return std::any_of(playing_.begin(), playing_.end(), [](bool plays) { return plays; });
}

void ComputerPlayer::NotePrompt(const pc::PromptNote& note) {
  waiting_ = PromptOfNote(note);
  if (note.Kind == PromptKind::Command) inPlay_ = true;
}

bool ComputerPlayer::OnTurn() const { return inPlay_ && GameOver == 0 && Plays(CurrentPlayer); }

std::optional<pc::Keystroke> ComputerPlayer::NextKey() {
  if (!OnTurn()) return std::nullopt;
  return NextKey(ViewOfTheGame(), waiting_);
}

std::optional<pc::Keystroke> ComputerPlayer::NextKey(const GameView& game, const Prompt& prompt) {
  if (!Plays(game.Current)) return std::nullopt;
  return ChooseKey(game, prompt, memory_[game.Current]);
}

}  // namespace computer
