// The combat spells: the choice between Blitzstrahl and Feuerball and what each does.
#include "combat/combat_spells.h"

#include <string>
#include <vector>

#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "core/spell_charges.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/menu_choice.h"
#include "screen/mouse_input.h"
#include "screen/pointer_box.h"

namespace {
// The two spell lines of the menu, as screen rows, and the pointer's column range and place.
constexpr MenuBand LightningBand{124, 133, 'B'};
constexpr MenuBand FireballBand{134, 143, 'F'};
constexpr int MenuLeft = 220;
constexpr int MenuRight = 330;
constexpr int PointerX = 320;
constexpr int LightningPointerY = 130;
constexpr int FireballPointerY = 140;

void SpellOnMonster(FightState& fight, int damage, const char* spell) {
  // Damage equal to the life points already kills: 12 against 12 takes the other branch. There the
  // life points stay as they were, and FightWon alone carries the result.
  if (damage < fight.Monster.LifePoints) {
    DrawSpellWound(fight.HeroName, spell, damage);
    fight.Monster.LifePoints = static_cast<int16_t>(fight.Monster.LifePoints - damage);
  } else {
    DrawSpellFinish(fight.HeroName, spell, "getötet.");
    FightWon = 1;
  }
}

void ShowSpellMenu(bool lightning, bool fireball) {
  ClearFightWindow();
  pc::OutTextXY(10, 5, pc::Cp437("Welchen Zauberspruch ?"));
  if (lightning) pc::OutTextXY(10, 25, pc::Cp437("[B]litzstrahl"));
  if (fireball) pc::OutTextXY(10, 35, pc::Cp437("[F]euerball"));
  HidePointer();
  // The pointer box spans just the lines on show: rows 124 to 143 with both spells, 124 to 133
  // with Blitzstrahl alone, 134 to 143 with Feuerball alone. At least one spell must be ready, or
  // top would lie below bottom.
  const int top = lightning ? LightningBand.Top : FireballBand.Top;
  const int bottom = fireball ? FireballBand.Bottom : LightningBand.Bottom;
  const int pointerY = fireball ? FireballPointerY : LightningPointerY;
  ShowPointerIn({MenuLeft, top, MenuRight, bottom}, pc::Point{PointerX, pointerY});
}

// There is no way back from the menu without casting.
uint8_t ReadSpell(bool lightning, bool fireball) {
  // Bands and keys are filled together, so a spell that is not ready can be chosen neither by
  // mouse nor by keyboard.
  std::vector<MenuBand> bands;
  std::string keys;
  if (lightning) {
    bands.push_back(LightningBand);
    keys += 'B';
  }
  if (fireball) {
    bands.push_back(FireballBand);
    keys += 'F';
  }
  return ChooseMenuLine({.Bands = bands, .Keys = keys, .UpperCase = true, .ClickBase = 0});
}
}  // namespace

void ChooseCombatSpell(FightState& fight) {
  // Blitzstrahl is a single ready bit, while Feuerball is a count of charges unpacked from
  // SpellCharges.
  const bool lightning = (fight.Hero.SpellsReady & LightningReady) != 0;
  const bool fireball = FireballCharges(fight.Hero.SpellCharges) > 0;
  if (!lightning && !fireball) {
    DrawAfterName(fight.HeroName, " hat keinen Kampfzauber !", 45);
    return;
  }
  ShowSpellMenu(lightning, fireball);
  // Any answer but 'B' casts Feuerball. That holds because the menu offers only ready spells: with
  // Blitzstrahl alone, 'B' is the one key it is given.
  if (ReadSpell(lightning, fireball) == 'B') {
    LightningOnMonster(fight);
  } else {
    FireballOnMonster(fight);
  }
}

void LightningOnMonster(FightState& fight) {
  // The spell is spent before its effect is worked out, whether it wounds or kills. The damage
  // depends on the hero's level alone, not on the monster's defence.
  fight.Hero.SpellsReady = WithoutLightning(fight.Hero.SpellsReady);
  SpellOnMonster(fight, LightningDamage(fight.Hero.Level), "Blitzstrahl");
}

void FireballOnMonster(FightState& fight) {
  fight.Hero.SpellCharges = WithoutOneFireball(fight.Hero.SpellCharges);
  SpellOnMonster(fight, FireballDamage(fight.Hero.Level), "Feuerball");
}
