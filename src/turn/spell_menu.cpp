// The spell menu of the turn: the spells the hero holds, one of them cast by key or click.
#include "turn/spell_menu.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/spell_charges.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/menu_choice.h"
#include "screen/mouse_input.h"
#include "screen/pointer_box.h"
#include "turn/spell_casts.h"
#include "turn/walk.h"

namespace {
constexpr int TextX = 10;
constexpr int FirstLineRow = 25;
constexpr int RowStep = 10;

struct CastableSpell {
  uint8_t Key;
  void (*Cast)();
};

// The lines that can be chosen, in the order they stand. Row is that of the next spell line, and
// once the menu is drawn that of "[ESC] Ende".
struct SpellLines {
  std::vector<MenuBand> Bands;
  std::string Keys;
  std::vector<CastableSpell> Spells;
  int Row = FirstLineRow;

  void Add(const std::string& text, CastableSpell spell) {
    pc::OutTextXY(TextX, Row, pc::Cp437(text));
    AddBand(spell.Key);
    Spells.push_back(spell);
    Row += RowStep;
  }
  // A line covers its own row from the one above to the eight below.
  void AddBand(uint8_t key) {
    Bands.push_back({Row - 1, Row + 8, key});
    Keys += static_cast<char>(key);
  }
};

std::string WithCount(const std::string& line, int charges) {
  return line + std::to_string(charges) + "x";
}

SpellLines DrawMenu(const PlayerRecord& hero) {
  const int teleportations = ChargesOf(hero.SpellCharges, Teleportation);
  const int healings = ChargesOf(hero.SpellCharges, Healing);
  const int fireballs = ChargesOf(hero.SpellCharges, Fireball);
  pc::OutTextXY(TextX, 5, pc::Cp437("Zaubersprüche"));
  SpellLines lines;
  if (teleportations > 0)
    lines.Add(WithCount("[T]eleportation    ", teleportations), {'T', CastTeleportation});
  if (healings > 0) lines.Add(WithCount("[H]eilung          ", healings), {'H', CastHealing});
  if ((hero.SpellsReady & MagicSleepReady) != 0)
    lines.Add("[M]agischer Schlaf ", {'M', CastMagicSleep});
  if ((hero.SpellsReady & SpeedReady) != 0) lines.Add("[G]eschwindigkeit  ", {'G', CastSpeed});
  pc::OutTextXY(TextX, lines.Row, "[ESC] Ende");
  lines.AddBand(Esc);
  // The combat spells are listed to be seen, not chosen.
  if ((hero.SpellsReady & LightningReady) != 0) pc::OutTextXY(TextX, lines.Row + 20, "Blitzstrahl");
  if (fireballs > 0)
    pc::OutTextXY(TextX, lines.Row + 30, WithCount("Feuerball          ", fireballs));
  return lines;
}

// Casts the chosen spell, or returns false when the menu was left.
bool ChooseAndCast(const SpellLines& lines) {
  ShowPointerIn({218, DialogTop + 24, 358, DialogTop + 5 + lines.Row}, std::nullopt);
  const uint8_t key = ChooseMenuLine({.Bands = lines.Bands,
                                      .Keys = lines.Keys,
                                      .UpperCase = true,
                                      .Release = ReleaseRule::ExactlyOne});
  HidePointer();
  for (const CastableSpell& spell : lines.Spells) {
    if (spell.Key != key) continue;
    spell.Cast();
    return true;
  }
  return false;
}

bool HoldsAnySpell(const PlayerRecord& hero) {
  return ChargesInAll(hero.SpellCharges) != 0 ||
         (hero.SpellsReady & (SpeedReady | MagicSleepReady | LightningReady)) != 0;
}
}  // namespace

void SpellMenu() {
  if (HoldsAnySpell(CurrentHero())) {
    OpenSmallDialog();
    const SpellLines lines = DrawMenu(CurrentHero());
    // One spell a turn: after a cast the menu is only shown.
    if (HasCast == 1) {
      WaitForKeyOrClick(ReleaseRule::ExactlyOne);
    } else if (ChooseAndCast(lines)) {
      HasCast = 1;
      // The spell's result stays readable until the player is done with it.
      WaitForKeyOrClick(ReleaseRule::ExactlyOne);
    }
    CloseSmallDialog();
  }
  if (SpellSteps == 1) Walk();
}
