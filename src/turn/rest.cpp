// Resting: 3 life points per level, every third rest the race spells, and the end of the turn.
#include "turn/rest.h"

#include <bit>

#include "core/game_state.h"
#include "core/hero_limits.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "turn/end_turn.h"

namespace {
constexpr uint8_t RaceSpellBits = 7;

void Heal(PlayerRecord& hero) {
  const int healed = hero.LifePoints + 3 * hero.Level;
  hero.LifePoints = static_cast<int16_t>(healed > hero.MaxLifePoints ? hero.MaxLifePoints : healed);
}

// The count stops at 2 while every race spell is ready, so the rest after the next cast refills.
void CountTowardsRefill(PlayerRecord& hero) {
  const int ready = std::popcount(static_cast<unsigned>(hero.SpellsReady & RaceSpellBits));
  if (hero.RestCount < MaxRestCount) {
    ++hero.RestCount;
  } else if (ready < hero.SpellsKnown) {
    hero.RestCount = 0;
    hero.SpellsReady = static_cast<uint8_t>((1u << hero.SpellsKnown) - 1);
  }
}
}  // namespace

void Rest() {
  PlayerRecord& hero = CurrentHero();
  if (HasCast != 0 || hero.Region != 0) return;
  MessageText = hero.Name + " rastet.";
  Heal(hero);
  ShowMessage(MessageText);
  CountTowardsRefill(hero);
  MouseReleases = 0;
  FlushKeyboard();
  if (TimedWait(true) == WaitEnd::Key) FlushKeyboard();
  EndTurn();
}
