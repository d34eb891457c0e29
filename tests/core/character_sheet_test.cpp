// The character sheet through the replay front end: every line and mark at its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ega_colours.h"
#include "platform/font.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Key;
using game_script::NewGame;
using game_script::Set;

// Plays scripted games in which the key A opens the sheet, then searches the recorded run for
// texts by position and colour, for pictures and for the final state. A shared script prepares
// Anna's values before it opens her sheet, and the tests append whatever should happen next. Whole
// lines are checked at the left margin, while the toll and formula marks are checked one character
// at a time in their own cells.
std::string SetAnna(const std::string& field, const std::string& value) {
  return Set("Players[2]." + field, value);
}

// The sheet is written in black on the dialog.

// Anna's turn in a game of two, with a sheet full of things.
std::string AnnasSheet() {
  // The settings have to stand before the last key, since that one opens the sheet. Experience
  // 40000 and gold 65535 lie above 32767, so a signed 16-bit reading would show up as a negative
  // number.
  return NewGame(2, {"Hans", "Anna"}) + Key("W") + SetAnna("Race", "2") + SetAnna("Level", "3") +
         SetAnna("LifePoints", "25") + SetAnna("MaxLifePoints", "40") +
         SetAnna("Experience", "40000") + SetAnna("Gold", "65535") + SetAnna("Weapon", "9") +
         SetAnna("Armour", "4") + SetAnna("Shield", "3") + SetAnna("HasHorse", "1") +
         // toll fields 1, 7 and 9; formula parts 1, 3 and 15
         SetAnna("TollBits", "321") + SetAnna("FormulaBits", "16389") + Key("A");
}

// Holds no x, because ExpectLines looks for each text at x 10.
struct SheetLine {
  int Y;
  const char* Text;
};

// Each line starts at the sheet's left margin.
void ExpectLines(const ReplayRun& run, const std::vector<SheetLine>& lines) {
  for (const SheetLine& line : lines) {
    EXPECT_TRUE(DrawnAt(run, 10, line.Y, line.Text, pc::Black)) << line.Text;
  }
}

TEST(CharacterSheet, ShowsEveryLineAtItsPlace) {
  const ReplayRun run = RunReplay(AnnasSheet());
  ExpectLines(run, {{5, "Name: Anna"},
                    {25, "Rasse: Zwerg"},
                    {35, "Stufe: 3"},
                    {45, "Lebenspunkte: 25/40"},
                    {55, "Erfahrungspunkte: 40000"},
                    {65, "Taler   : 65535"},
                    {75, "Waffe   : Magische Axt"},
                    {85, "Rüstung : Mag. Rüstung "},
                    {95, "Schild  : Mag. Schild"},
                    {105, "Pferd   : ja"},
                    {115, "Zollfeld: "},
                    {135, "Formel: "}});
}

TEST(CharacterSheet, MarksOwnedTollFieldsAndReadFormulaParts) {
  const ReplayRun run = RunReplay(AnnasSheet());
  // 321 is 1 + 64 + 256, so bits 0, 6 and 8 mark the first, seventh and ninth field.
  const std::string toll = "X-----X-X";
  for (int i = 0; i < 9; ++i) {
    // The marks follow their label: ten characters of 8 pixels from x 10 end at 90. The formula's
    // label has eight, which gives 74.
    EXPECT_TRUE(DrawnAt(run, 90 + pc::GlyphSize * i, 115, std::string(1, toll[i]), pc::Black))
        << "toll field " << i + 1;
  }
  // 16389 is 1 + 4 + 16384, which sets bits 0, 2 and 14.
  const std::string formula = "X-X-----------X";
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(DrawnAt(run, 74 + pc::GlyphSize * i, 135, std::string(1, formula[i]), pc::Black))
        << "formula part " << i;
  }
}

TEST(CharacterSheet, AHeroWithNothingShowsTheEmptyEntries) {
  const ReplayRun run = RunReplay(NewGame(2) + Key("A"));
  ExpectLines(run, {{45, "Lebenspunkte: 40/40"},
                    {75, "Waffe   : ---"},
                    {85, "Rüstung : ---"},
                    {95, "Schild  : ---"},
                    {105, "Pferd   : nein"}});
  // The last cell of each row shows that unset marks are drawn as dashes right to the end and not
  // left blank.
  EXPECT_TRUE(DrawnAt(run, 90 + pc::GlyphSize * 8, 115, "-", pc::Black));
  EXPECT_TRUE(DrawnAt(run, 74 + pc::GlyphSize * 14, 135, "-", pc::Black));
}

TEST(CharacterSheet, AKeyOrAClickClosesItAndTheTurnGoesOn) {
  for (const std::string& close : {Key("Space"), std::string("click 500 300\n")}) {
    const ReplayRun run = RunReplay(AnnasSheet() + close);
    // Once when the turn reaches Anna and once more when the sheet closes. The state below shows
    // that the closing key or click did not also end her turn.
    EXPECT_EQ(TimesDrawn(run, "Anna ist an der Reihe."), 2) << close;
    EXPECT_EQ(run.State.at("CurrentPlayer"), "2");
    EXPECT_EQ(run.State.at("Players[2].Gold"), "65535");
    EXPECT_EQ(run.State.at("Players[2].LifePoints"), "25");
  }
}

TEST(CharacterSheet, ShowsThePortraitBehindAndTheMapAgainAfterwards) {
  const ReplayRun run =
      RunReplay(NewGame(2) + Set("PicturesOff", "0") + Set("Players[1].PortraitPicture", "13") +
                Key("A") + Key("Space"));
  const std::vector<TracePicture> pictures = PictureLines(run);
  // Guards the index below, which would wrap around with fewer than two pictures.
  ASSERT_GE(pictures.size(), 2u);
  EXPECT_EQ(pictures[pictures.size() - 2].Number, 13);
  EXPECT_EQ(pictures.back().Number, 2);
  // The portrait is only shown; the hero's own map number must survive it.
  EXPECT_EQ(run.State.at("Players[1].Picture"), "2");
}

}  // namespace
