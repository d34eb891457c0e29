// The one global game state: the four heroes and the variables of the turn. The screen-level
// globals (MessageText, LastKey, ShownPicture, ProgramDir, the token images) live in screen/, and
// PowerOn resets them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int MaxPlayers = 4;
inline constexpr int MaxNameLength = 12;

struct PlayerRecord {
  std::string Name;  // code page 437, at most 12 characters
  uint8_t Race = 0;
  int16_t LifePoints = 0;
  int16_t MaxLifePoints = 0;
  uint8_t SpellsReady = 0;
  uint8_t SpellsKnown = 0;
  uint8_t SpellCharges = 0;
  uint8_t Spare1 = 0;
  uint8_t Level = 0;
  uint8_t Speed = 0;
  uint8_t Weapon = 0;
  uint8_t Armour = 0;
  uint8_t Shield = 0;
  uint8_t HitChance = 0;
  uint8_t Spare2 = 0;
  uint16_t Experience = 0;
  uint16_t Gold = 0;
  bool HasHorse = false;
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t Picture = 0;
  uint8_t Region = 0;
  int16_t BankBalance = 0;
  uint16_t FormulaBits = 0;
  int16_t TollBits = 0;
  uint8_t RestCount = 0;
  uint8_t PortraitPicture = 0;
};

// Heroes are numbered 1..4; slot 0 is unused.
extern std::array<PlayerRecord, MaxPlayers + 1> Players;

extern uint8_t PlayerCount;
extern uint8_t CurrentPlayer;
extern uint8_t DiceRoll;
extern uint8_t CurrentField;
extern uint8_t WalkStopped;
extern int16_t PreviousX;
extern int16_t PreviousY;
extern uint8_t FightWon;
extern uint8_t FirstRound;
extern uint8_t GameOver;
extern uint8_t HasCast;
extern uint8_t HasWalked;
extern uint8_t SpellSteps;
extern int16_t ToolbarPointerX;
extern int16_t ToolbarPointerY;
// 1: the character sheet, the fight and the duel open over the map; 0: a scene picture is loaded
// behind them first.
extern uint8_t PicturesOff;

PlayerRecord& CurrentHero();

// What every field event that ends the walk does: no steps are left, and the events of the walk's
// end do not run.
void StopWalk();

// Puts every global of the game back to its program-start value (zero, then the start values of
// start-up): the heroes, the turn and the toll fields. The screen layer's own state is PowerOn's.
void ResetGameState();

// The start values of hero p; Name and Race must already be set.
void InitHero(int p);

// The number of race spells that a hero of race 1..4 knows; nothing changes it in play.
uint8_t SpellsKnownOf(int race);
