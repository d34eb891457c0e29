// The global game state and the start values of a hero.
#include "core/game_state.h"

#include "core/board_data.h"

// Keeps the heroes and the turn's variables as plain globals and gives them their start values.
// ResetGameState empties the hero slots, so it has to run before a hero's Race is filled in;
// InitHero then reads that Race to choose the row of race values. Both also write to the shared
// toll table.
std::array<PlayerRecord, MaxPlayers + 1> Players;

uint8_t PlayerCount = 0;
uint8_t CurrentPlayer = 0;
uint8_t DiceRoll = 0;
uint8_t CurrentField = 0;
uint8_t WalkStopped = 0;
int16_t PreviousX = 0;
int16_t PreviousY = 0;
uint8_t FightWon = 0;
uint8_t FirstRound = 0;
uint8_t GameOver = 0;
uint8_t HasCast = 0;
uint8_t HasWalked = 0;
uint8_t SpellSteps = 0;
int16_t ToolbarPointerX = 0;
int16_t ToolbarPointerY = 0;
uint8_t PicturesOff = 0;

// Looked up anew on each call, so a reference kept from before a change of CurrentPlayer still
// means the earlier hero.
PlayerRecord& CurrentHero() { return Players[CurrentPlayer]; }

void StopWalk() {
  DiceRoll = 0;
  WalkStopped = 1;
}

void ResetGameState() {
  Players = {};
  PlayerCount = 0;
  DiceRoll = CurrentField = WalkStopped = 0;
  PreviousX = PreviousY = 0;
  FightWon = GameOver = HasCast = HasWalked = SpellSteps = 0;
  ToolbarPointerX = ToolbarPointerY = 0;
  ResetTollFields();
  CurrentPlayer = 1;
  PicturesOff = 1;
  FirstRound = 1;
}

namespace {
struct RaceStart {
  uint8_t SpellsReady, SpellsKnown, Speed, HitChance, Spare2;
};
// Races 1..4: Krieger, Zwerg, Halb-Elf, Magier.
constexpr RaceStart RaceStarts[5] = {
    {0, 0, 0, 0, 0}, {0, 0, 6, 90, 7}, {1, 1, 4, 90, 7}, {3, 2, 4, 80, 6}, {7, 3, 6, 80, 6}};
}  // namespace

// Leaves Name, Race and PortraitPicture as they are.
void InitHero(int p) {
  PlayerRecord& hero = Players[p];
  hero.LifePoints = 40;
  hero.MaxLifePoints = 40;
  hero.Level = 1;
  hero.Weapon = hero.Armour = hero.Shield = 0;
  hero.Experience = hero.Gold = 0;
  hero.SpellCharges = 0;
  hero.Spare1 = 3;
  hero.HasHorse = false;
  hero.Picture = StartMap;
  hero.Region = 0;
  hero.BankBalance = 0;
  hero.FormulaBits = 0;
  hero.TollBits = 0;
  hero.RestCount = 0;
  // A hero who starts again takes every toll field's owner with him, also the others' fields.
  for (int k = 1; k <= TollFieldCount; ++k) TollFields[k].Owner = 0;
  hero.X = Boards[StartMap][StartField].X;
  hero.Y = Boards[StartMap][StartField].Y;
  // Any other race keeps its old race values instead of indexing past the table. Race 3 gets Speed
  // 4, HitChance 80, SpellsReady 3 and SpellsKnown 2.
  if (hero.Race >= 1 && hero.Race <= 4) {
    const RaceStart& start = RaceStarts[hero.Race];
    hero.HitChance = start.HitChance;
    hero.Spare2 = start.Spare2;
    hero.SpellsReady = start.SpellsReady;
    hero.SpellsKnown = start.SpellsKnown;
    hero.Speed = start.Speed;
  }
}

uint8_t SpellsKnownOf(int race) {
  return race >= 1 && race <= 4 ? RaceStarts[race].SpellsKnown : 0;
}
