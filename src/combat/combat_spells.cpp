// The combat spells: the choice between Blitzstrahl and Feuerball and what each does.
#include "combat/combat_spells.h"

#include <string>

#include "combat/fight_rules.h"
#include "combat/fight_window.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"

namespace {
constexpr uint8_t LightningBit = 4;
constexpr uint8_t OtherRaceSpells = 3;

// The two spell lines of the menu, in screen coordinates, and the clicks their keys stand for.
constexpr int MenuLeft = 220;
constexpr int MenuRight = 330;
constexpr int LightningTop = 124;
constexpr int LightningBottom = 133;
constexpr int FireballTop = 134;
constexpr int FireballBottom = 143;
constexpr int KeyClickX = 250;
constexpr int LightningClickY = 130;
constexpr int FireballClickY = 140;
constexpr int PointerX = 320;

enum class Spell { None, Lightning, Fireball };

void SpellOnMonster(FightState& fight, int damage, const char* spell) {
  if (damage < fight.Monster.LifePoints) {
    pc::OutTextXY(10, 65, fight.HeroName + pc::Cp437("`s Gegner verliert durch einen"));
    pc::OutTextXY(10, 75,
                  pc::Cp437(spell) + " " + std::to_string(damage) + pc::Cp437(" Lebenspunkte"));
    fight.Monster.LifePoints = static_cast<int16_t>(fight.Monster.LifePoints - damage);
  } else {
    pc::OutTextXY(10, 65, fight.HeroName + pc::Cp437(" hat seinen Gegner mit"));
    pc::OutTextXY(10, 75, pc::Cp437("einem ") + pc::Cp437(spell) + pc::Cp437(" getötet."));
    FightWon = 1;
  }
}

void ShowSpellMenu(bool lightning, bool fireball) {
  ClearFightWindow();
  pc::OutTextXY(10, 5, pc::Cp437("Welchen Zauberspruch ?"));
  if (lightning) pc::OutTextXY(10, 25, pc::Cp437("[B]litzstrahl"));
  if (fireball) pc::OutTextXY(10, 35, pc::Cp437("[F]euerball"));
  HidePointer();
  ConfinePointerX(MenuLeft, MenuRight);
  if (lightning && fireball) {
    ConfinePointerY(LightningTop, FireballBottom);
    PlacePointer(PointerX, FireballClickY);
  } else if (lightning) {
    ConfinePointerY(LightningTop, LightningBottom);
    PlacePointer(PointerX, LightningClickY);
  } else {
    ConfinePointerY(FireballTop, FireballBottom);
    PlacePointer(PointerX, FireballClickY);
  }
  ShowPointer();
}

Spell SpellAt(int x, int y, bool lightning, bool fireball) {
  if (x < MenuLeft || x > MenuRight) return Spell::None;
  if (lightning && y >= LightningTop && y <= LightningBottom) return Spell::Lightning;
  if (fireball && y >= FireballTop && y <= FireballBottom) return Spell::Fireball;
  return Spell::None;
}

// A key stands for a click on its line; any other key, an extended one too, for no click. There
// is no way back from the menu without casting.
Spell ReadSpell(bool lightning, bool fireball) {
  for (;;) {
    LastKey = 0;
    int x = 0;
    int y = 0;
    if (WaitForInput(ReleaseRule::Any) == WaitEnd::Click) {
      x = MouseX;
      y = MouseY;
    } else {
      LastKey = UpCase(ReadKey());
      if (LastKey == 0) {
        ReadKey();
      } else if (LastKey == 'B') {
        x = KeyClickX;
        y = LightningClickY;
      } else if (LastKey == 'F') {
        x = KeyClickX;
        y = FireballClickY;
      }
    }
    const Spell spell = SpellAt(x, y, lightning, fireball);
    if (spell != Spell::None) return spell;
  }
}
}  // namespace

void ChooseCombatSpell(FightState& fight) {
  const bool lightning = (fight.Hero.SpellsReady & LightningBit) != 0;
  const bool fireball = FireballCharges(fight.Hero.SpellCharges) > 0;
  if (!lightning && !fireball) {
    DrawAfterName(fight.HeroName, " hat keinen Kampfzauber !", 45);
    return;
  }
  ShowSpellMenu(lightning, fireball);
  if (ReadSpell(lightning, fireball) == Spell::Lightning) {
    LightningOnMonster(fight);
  } else {
    FireballOnMonster(fight);
  }
}

void LightningOnMonster(FightState& fight) {
  fight.Hero.SpellsReady &= OtherRaceSpells;
  SpellOnMonster(fight, LightningDamage(fight.Hero.Level), "Blitzstrahl");
}

void FireballOnMonster(FightState& fight) {
  fight.Hero.SpellCharges = WithoutOneFireball(fight.Hero.SpellCharges);
  SpellOnMonster(fight, FireballDamage(fight.Hero.Level), "Feuerball");
}
