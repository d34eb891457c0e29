// The character sheet of a hero: his values, his gear, his toll fields and formula parts.
#include "turn/character_sheet.h"

#include <string>
#include <string_view>

#include "board/inscriptions.h"
#include "core/board_data.h"
#include "core/game_state.h"
#include "core/hero_view.h"
#include "core/item_catalogue.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/font.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/pictures.h"

namespace {
constexpr int TextX = 10;
constexpr int TollMarksX = 90;
constexpr int FormulaMarksX = 74;

void DrawLine(int y, std::string_view utf8Label, const std::string& value) {
  pc::OutTextXY(TextX, y, pc::Cp437(utf8Label) + value);
}

// One mark per bit: "X" when it is set, "-" when it is clear.
void DrawMarks(int x, int y, unsigned bits, int count) {
  for (int i = 0; i < count; ++i) {
    pc::OutTextXY(x + pc::GlyphSize * i, y, ((bits >> i) & 1) != 0 ? "X" : "-");
  }
}
}  // namespace

void DrawCharacterSheet(int p) {
  const PlayerRecord& hero = Players[p];
  DrawLine(5, "Name: ", hero.Name);
  DrawLine(25, "Rasse: ", RaceNames[hero.Race]);
  DrawLine(35, "Stufe: ", std::to_string(hero.Level));
  DrawLine(45, "Lebenspunkte: ",
           std::to_string(hero.LifePoints) + "/" + std::to_string(hero.MaxLifePoints));
  DrawLine(55, "Erfahrungspunkte: ", std::to_string(hero.Experience));
  // The blanks of the labels put the colons of the next lines one below the other.
  DrawLine(65, "Taler   : ", std::to_string(hero.Gold));
  DrawLine(75, "Waffe   : ", Weapons[hero.Weapon].Name);
  DrawLine(85, "Rüstung : ", Armours[hero.Armour].Name);
  DrawLine(95, "Schild  : ", Shields[hero.Shield].Name);
  DrawLine(105, "Pferd   : ", hero.HasHorse ? "ja" : "nein");
  DrawLine(115, "Zollfeld: ", "");
  DrawMarks(TollMarksX, 115, static_cast<uint16_t>(hero.TollBits), TollFieldCount);
  DrawLine(135, "Formel: ", "");
  DrawMarks(FormulaMarksX, 135, hero.FormulaBits, FormulaPartCount);
}

void ShowCharacterSheet() {
  const uint8_t picture = CurrentHero().Picture;
  if (PicturesOff == 0) ShowPicture(CurrentHero().PortraitPicture);
  OpenSmallDialog();
  DrawCharacterSheet(CurrentPlayer);
  // The pointer stays hidden; a click anywhere closes the sheet.
  WaitForKeyOrClick(ReleaseRule::ExactlyOne);
  CloseSmallDialog();
  if (PicturesOff == 0) ShowPicture(picture);
}
