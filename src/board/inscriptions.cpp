// The inscriptions: which part of the formula each one gives, and reading one.
#include "board/inscriptions.h"

#include <array>

#include "core/game_state.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"

namespace {
struct InscriptionRecord {
  uint8_t Region, Field;
};

// In the order of the bits: bit b is entry b.
constexpr std::array<InscriptionRecord, FormulaPartCount> Inscriptions = {{
    {1, 1},
    {1, 35},
    {1, 58},  //
    {2, 25},
    {2, 35},
    {2, 55},  //
    {3, 16},
    {3, 28},
    {3, 46},  //
    {4, 32},
    {4, 51},
    {4, 58},  //
    {5, 17},
    {5, 31},
    {5, 59},
}};
}  // namespace

std::optional<int> FormulaBitOf(int region, int field) {
  for (int bit = 0; bit < static_cast<int>(Inscriptions.size()); ++bit) {
    if (Inscriptions[bit].Region == region && Inscriptions[bit].Field == field) return bit;
  }
  return std::nullopt;
}

void ReadInscription() {
  StopWalk();
  PlayerRecord& hero = CurrentHero();
  const std::optional<int> bit = FormulaBitOf(hero.Region, CurrentField);
  if (!bit) return;
  hero.FormulaBits = static_cast<uint16_t>(hero.FormulaBits | (1u << *bit));
  MessageText = hero.Name + " hat eine Inschrift gelesen";
  ShowMessage(MessageText);

  MouseReleases = 0;
  LastKey = 0;
  FlushKeyboard();
  // A key that ends the pause is used up by it; an extended key is taken whole.
  if (TimedWait(true) == WaitEnd::Key) LastKey = ReadPlainKey();
}
