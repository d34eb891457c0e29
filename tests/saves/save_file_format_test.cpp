// The lines of a slot file: Hans's example, every field in its place and width, round trips,
// what reading tolerates and what it refuses.
#include "saves/save_file_format.h"

#include <gtest/gtest.h>

#include "core/board_data.h"
#include "core/game_state.h"
#include "save_file_examples.h"
#include "screen/pictures.h"

namespace {

using saves_test::DamagedFile;
using saves_test::FileOf;
using saves_test::HansLines;
using saves_test::HansWith;
using saves_test::HeroLine;

// Takes the game from the global state and writes it as a file, so a comparison with its result
// tests the capture and the format together.
std::string SaveFileOfTheGame() { return FormatSaveFile(CaptureGame()); }

// Puts the hero on a field of a board by its coordinates; the number of the field itself is not
// kept in the record. Sub-maps are numbered after the main maps and their regions count from 1, so
// map 7 gives region 1.
void PutOnField(PlayerRecord& hero, int map, int field) {
  hero.Picture = static_cast<uint8_t>(map);
  hero.Region = static_cast<uint8_t>(map > MainMapCount ? map - MainMapCount : 0);
  hero.X = Boards[map][field].X;
  hero.Y = Boards[map][field].Y;
}

// A hero whose fields all differ from each other and from the start values.
PlayerRecord Wanderer(const std::string& name, uint8_t race) {
  // The values stay within what a load accepts, several at the upper limit: level 13, weapon 10,
  // armour 5, shield 3 and rest count 2. A step higher is among the damaged files.
  PlayerRecord hero;
  hero.Name = name;
  hero.Race = race;
  hero.LifePoints = 5;
  hero.MaxLifePoints = 61;
  hero.Level = 13;
  hero.Weapon = 10;
  hero.Armour = 5;
  hero.Shield = 3;
  hero.HitChance = 95;
  hero.Spare2 = 8;
  // Above 32767, as is the gold, so reading or writing either as a signed 16-bit number would
  // show.
  hero.Experience = 40000;
  hero.Gold = 65535;
  hero.SpellCharges = 33;
  hero.Spare1 = 250;
  // The race spells go with the race; the hero has used the first of them.
  hero.SpellsKnown = SpellsKnownOf(race);
  // Needs SpellsKnown to be set already. Race 3 knows two spells: (1 << 2) - 1 is 3, and without
  // bit 0 it leaves 2. A race without spells gets 0.
  hero.SpellsReady = static_cast<uint8_t>(((1 << hero.SpellsKnown) - 1) & ~1);
  hero.HasHorse = true;
  hero.Speed = 8;
  PutOnField(hero, 7, 20);
  hero.BankBalance = 1200;
  hero.FormulaBits = 0x7FFF;
  hero.RestCount = 2;
  // The tests that save this hero switch PicturesOff to 0, and the file then has 0 on this line,
  // not 9.
  hero.PortraitPicture = 9;
  return hero;
}

TEST(SaveFileFormat, HansRightAfterTheStartGivesTheExampleFile) {
  saves_test::StartHansGame();
  // The replay test of the save command expects the same bytes, so this one tells a wrong format
  // from a wrong save command.
  EXPECT_EQ(SaveFileOfTheGame(), FileOf(HansLines()));
}

TEST(SaveFileFormat, WritesEveryFieldOnItsOwnLineInFull) {
  ResetGameState();
  PlayerCount = 1;
  Players[1] = Wanderer(" Kai Uwe ", 3);
  // Differs from the other guards, so that a value written for the wrong toll field would be seen.
  TollFields[4].GuardLevel = 4;
  TollFields[4].Owner = 1;
  // The owner of a toll field and the hero's bit must agree. Field k has bit k - 1, so field 4
  // gives 1 << 3, the "8" among the hero's lines.
  Players[1].TollBits = 1 << 3;
  HasWalked = 1;
  PicturesOff = 0;
  std::vector<std::string> expected = HansLines();
  // Keeps the toll table and the six lines of the game and drops Hans, whose place the lines below
  // take.
  expected.resize(42);
  // Toll field 4 starts at index 4 * 3 = 12, so its guard is at 14 and its owner at 15.
  expected[14] = "4";  // toll field 4: GuardLevel
  expected[15] = "1";  // toll field 4: Owner
  expected[40] = "1";  // HasWalked
  expected[41] = "0";  // PicturesOff
  // clang-format off
  const char* heroLines[] = {
      " Kai Uwe ", "3", "5", "61", "13", "10", "5", "3", "95", "8", "40000", "65535", "33",
      "250", "2", "2", "1", "8", "376", "258", "7", "1", "1200", "32767", "8", "2", "0"};
  // clang-format on
  expected.insert(expected.end(), std::begin(heroLines), std::end(heroLines));
  EXPECT_EQ(SaveFileOfTheGame(), FileOf(expected));
}

TEST(SaveFileFormat, FourHeroesComeBackWithEveryStoredField) {
  ResetGameState();
  PlayerCount = 4;
  // Twelve characters with the blanks, the longest name that is kept, so the blanks at both ends
  // must survive.
  Players[1] = Wanderer(" Anna Lena  ", 1);
  Players[2] = Wanderer("Bo", 2);
  PutOnField(Players[2], 5, 58);
  // The smallest value that no longer fits a signed 16-bit number.
  Players[2].Experience = 32768;
  Players[2].LifePoints = 1;
  Players[3] = Wanderer("Cleo", 3);
  PutOnField(Players[3], 11, 59);
  Players[3].HasHorse = false;
  Players[4] = Wanderer("Dietrich", 4);
  PutOnField(Players[4], 4, 2);  // at the top of the screen
  // Hero p holds the toll fields p and p + 5.
  for (int k = 1; k <= TollFieldCount; ++k) {
    // Toll field 5 gives 0 and so belongs to nobody; 6 to 9 go to heroes 1 to 4 again.
    TollFields[k].GuardLevel = static_cast<uint8_t>(k % 5);
    TollFields[k].Owner = static_cast<uint8_t>(k % 5);
  }
  // 0x21 has bits 0 and 5 set, for fields 1 and 6. Shifted by 3 for hero 4 it is 0x108, bits 3 and
  // 8, for fields 4 and 9, which matches the owners set above.
  for (int p = 1; p <= 4; ++p) Players[p].TollBits = static_cast<int16_t>(0x21 << (p - 1));
  CurrentPlayer = 3;
  HasCast = 1;
  HasWalked = 1;
  PicturesOff = 0;
  const std::string saved = SaveFileOfTheGame();

  // Clears the game, so that the values checked below can come only from the file.
  ResetGameState();
  // The first round, the spell steps and the dice roll have no line in the file and must outlast
  // the load. GameOver has one, so its 1 must give way to the saved 0.
  FirstRound = 0;
  SpellSteps = 1;
  DiceRoll = 7;
  GameOver = 1;
  const std::optional<StoredGame> loaded = ParseSaveFile(saved);
  ASSERT_TRUE(loaded.has_value());
  RestoreGame(*loaded);

  // Saving again must give the same bytes; the checks after it look at the records themselves,
  // where a mistake made alike in reading and writing could hide.
  EXPECT_EQ(SaveFileOfTheGame(), saved);
  EXPECT_EQ(Players[1].Name, " Anna Lena  ");
  EXPECT_EQ(Players[2].Experience, 32768);
  EXPECT_EQ(Players[2].Gold, 65535);
  EXPECT_EQ(Players[2].LifePoints, 1);
  EXPECT_EQ(Players[4].Y, 16);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Players[p].PortraitPicture, 0) << "hero " << p;
  EXPECT_EQ(GameOver, 0);
  EXPECT_EQ(FirstRound, 0);
  EXPECT_EQ(SpellSteps, 1);
  EXPECT_EQ(DiceRoll, 7);
}

TEST(SaveFileFormat, LoadingFewerHeroesLeavesTheOthersAlone) {
  ResetGameState();
  PlayerCount = 3;
  // All three heroes start alike, so what the load changes in the first can be told from what it
  // leaves in the others.
  for (int p = 1; p <= 3; ++p) Players[p] = Wanderer("Rest", 1);
  CurrentPlayer = 3;
  const std::optional<StoredGame> hans = ParseSaveFile(FileOf(HansLines()));
  ASSERT_TRUE(hans.has_value());
  RestoreGame(*hans);
  EXPECT_EQ(PlayerCount, 1);
  // The saved turn replaces hero 3, who is not part of the loaded game.
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_EQ(Players[1].Name, "Hans");
  EXPECT_EQ(Players[1].PortraitPicture, 1);
  EXPECT_EQ(Players[2].Name, "Rest");
  EXPECT_EQ(Players[3].Gold, 65535);
}

TEST(SaveFileFormat, ReadsFilesThatOnlyLookDifferent) {
  const std::string hans = FileOf(HansLines());
  // Drops the carriage returns and keeps the line feeds.
  std::string lineFeedsOnly;
  for (const char c : hans) {
    if (c != '\r') lineFeedsOnly += c;
  }
  struct Case {
    const char* What;
    std::string Bytes;
    int Line;            // the field's line
    std::string Stored;  // its value as the game then holds it, written as in a file
  };
  // Text after a number is passed over when a blank or a tab parts them, so "42 Taler" is 42,
  // while "1a" is among the damaged files. A name longer than 12 characters is cut to 12.
  const Case cases[] = {
      {"line feeds without carriage returns", lineFeedsOnly, HeroLine(19), "361"},
      {"no line end after the last line", hans.substr(0, hans.size() - 2), HeroLine(27), "1"},
      {"lines after the last hero", hans + "99\r\nmore\r\n", HeroLine(27), "1"},
      {"a name of 14 characters", HansWith(HeroLine(1), "Hans Christian"), HeroLine(1),
       "Hans Christi"},
      {"a name with an umlaut", HansWith(HeroLine(1), "J\x94rg"), HeroLine(1), "J\x94rg"},
      {"leading zeros", HansWith(HeroLine(5), "013"), HeroLine(5), "13"},
      {"a word after the number", HansWith(HeroLine(12), "42 Taler"), HeroLine(12), "42"},
      {"a blank after the number", HansWith(HeroLine(2), "2 "), HeroLine(2), "2"},
      {"a tab and more after the number", HansWith(HeroLine(3), "5\tLeben, 7"), HeroLine(3), "5"},
      {"a word after a flag", HansWith(39, "1 ja"), 39, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ResetGameState();
    const std::optional<StoredGame> loaded = ParseSaveFile(c.Bytes);
    ASSERT_TRUE(loaded.has_value());
    RestoreGame(*loaded);
    std::vector<std::string> expected = HansLines();
    // One line may differ from Hans's file. Where Stored is Hans's own value, as with 361 for x,
    // the game must be written exactly as his.
    expected[c.Line - 1] = c.Stored;
    EXPECT_EQ(SaveFileOfTheGame(), FileOf(expected));
  }
}

// Long steps and the ways out of places set one coordinate only, so a walk can leave a hero a few
// pixels off a field; such a game must load again.
TEST(SaveFileFormat, TakesHeroesWhereverAWalkLeavesThem) {
  struct Place {
    const char* What;
    const char *X, *Y, *Picture, *Region;
  };
  // How far off a field a hero may stand depends on the field: 3 pixels are accepted beside field
  // 11 of map 3, but refused beside the start field of map 2, where no walk leaves him so.
  const Place places[] = {
      {"the start field", "361", "116", "2", "0"},
      {"3 pixels left of field 11 of map 3, after the long step onto it", "221", "169", "3", "0"},
      {"2 pixels below field 5 of map 3", "143", "213", "3", "0"},
      {"a toll field", "469", "204", "2", "0"},
      {"the field above the first sub-map's exit", "376", "258", "7", "1"},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.What);
    // Asks only whether the file is accepted, not which position comes out of it.
    EXPECT_TRUE(ParseSaveFile(saves_test::HeroAt(place.X, place.Y, place.Picture, place.Region))
                    .has_value());
  }
}

TEST(SaveFileFormat, RefusesDamagedFilesWhole) {
  // The damaged files are made from this one. If it were refused itself, their refusals would say
  // nothing about the damage.
  ASSERT_TRUE(ParseSaveFile(FileOf(HansLines())).has_value());
  for (const DamagedFile& file : saves_test::DamagedFiles()) {
    // Goes on after a failure, so one run names every damaged file that was accepted.
    EXPECT_FALSE(ParseSaveFile(file.Bytes).has_value()) << file.What;
  }
}

}  // namespace
