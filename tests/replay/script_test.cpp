// Reading replay scripts: the keys, the commands and every fault reported with its line.
#include "frontends/replay/script.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "frontends/shared/slot_block.h"

namespace {

using replay::CommandKind;
using replay::ParseScript;
using replay::Script;
using replay::ScriptError;

// Feeds literal script texts to ParseScript and compares the commands, seed and slots that come
// out, or the whole text of the ScriptError thrown. Two tables carry the bulk: the KeyCase rows
// run through KeyLineTest and the FaultCase rows through ScriptFaultTest. A lambda behind each
// table builds the test names from the row, so two rows must not fold to the same name. The plain
// tests between the tables read longer scripts, and some repeat the reading through ScriptReader,
// which hands out commands by index and gives null past the last one.
struct KeyCase {
  std::string Line;
  // In each row one of the two is zero: a key with a character has scan code 0, and a key without
  // one, such as Up, has character 0 and its scan code.
  uint8_t Character, ScanCode;
  // The key as the script spells it, without the word "key" and the blanks around it.
  std::string Written;
};

class KeyLineTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyLineTest, GivesOneKeystrokeNamedAsWritten) {
  const KeyCase& c = GetParam();
  const replay::Script script = ParseScript(c.Line);
  // An assertion rather than an expectation, because the next line indexes the list and an empty
  // one would be read out of bounds.
  ASSERT_EQ(script.Commands.size(), 1u);
  const replay::Command& command = script.Commands[0];
  EXPECT_EQ(command.Kind, CommandKind::Type);
  ASSERT_EQ(command.Keys.size(), 1u);
  EXPECT_EQ(command.Keys[0].Key.Character, c.Character);
  EXPECT_EQ(command.Keys[0].Key.ScanCode, c.ScanCode);
  EXPECT_EQ(command.Keys[0].Written, c.Written);
}

// The rows cover each way to name a key. Blanks before the command and after the key are dropped.
// "ö" becomes its code page 437 byte, 148. Ctrl with a letter gives the letter's place in the
// alphabet, so S, the 19th, gives 19. The function keys count up from 59, so F10 is 59 + 9 = 68.
// "code" and "ext" give the character or the scan code directly, and both words stay in Written.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyLineTest,
    ::testing::Values(KeyCase{"key G", 'G', 0, "G"}, KeyCase{"key j  ", 'j', 0, "j"},
                      KeyCase{"  key #", '#', 0, "#"}, KeyCase{"key ö", 148, 0, "ö"},
                      KeyCase{"key Enter", 13, 0, "Enter"}, KeyCase{"key Esc", 27, 0, "Esc"},
                      KeyCase{"key Backspace", 8, 0, "Backspace"},
                      KeyCase{"key Space", ' ', 0, "Space"}, KeyCase{"key Up", 0, 72, "Up"},
                      KeyCase{"key Left", 0, 75, "Left"}, KeyCase{"key Home", 0, 71, "Home"},
                      KeyCase{"key Ins", 0, 82, "Ins"}, KeyCase{"key PgDn", 0, 81, "PgDn"},
                      KeyCase{"key F1", 0, 59, "F1"}, KeyCase{"key F10", 0, 68, "F10"},
                      KeyCase{"key Ctrl+A", 1, 0, "Ctrl+A"}, KeyCase{"key Ctrl+S", 19, 0, "Ctrl+S"},
                      KeyCase{"key Ctrl+Z", 26, 0, "Ctrl+Z"},
                      KeyCase{"key code 65", 65, 0, "code 65"},
                      KeyCase{"key ext 83", 0, 83, "ext 83"}),
    [](const auto& testCase) {
      // "Ctrl+A" -> "CtrlA"; a sign or a letter beyond ASCII goes by its code, "#" -> "Code35".
      std::string name;
      // This goes byte by byte, not character by character. The two UTF-8 bytes of "ö" are not
      // alphanumeric in the default C locale, so the name stays empty and the row is called
      // "Code148".
      for (char c : testCase.param.Written) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes from 0x80 up.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      // Google Test needs a name that is not empty and is unique in the suite. to_string takes the
      // character as an integer, so it adds decimal digits and not the character itself.
      return name.empty() ? "Code" + std::to_string(testCase.param.Character) : name;
    });

// One blank separates the command from its text and everything after it up to the line end is
// typed. Of the two blanks before "Jörg" the second is therefore a keystroke, as is the one behind
// it, which makes six keys.
TEST(ScriptTest, TextTypesEachCharacterInCodePage437KeepingItsBlanks) {
  const replay::Script script = ParseScript("text  Jörg \n");
  ASSERT_EQ(script.Commands.size(), 1u);
  const auto& keys = script.Commands[0].Keys;
  const std::vector<std::string> written{" ", "J", "ö", "r", "g", " "};
  ASSERT_EQ(keys.size(), written.size());
  // Written keeps the UTF-8 spelling of the character, while the key itself carries the code page
  // 437 byte checked below.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].Written, written[i]);
  EXPECT_EQ(keys[2].Key.Character, 148);
}

// Of the eleven lines four are skipped, and the seed goes into the script itself instead of the
// command list, which leaves six commands with indices 0 to 5.
TEST(ScriptTest, SkipsBlankAndCommentLinesAndReadsEveryCommand) {
  const replay::Script script = ParseScript(
      "# a game of two\r\n"
      "\n"
      "   \t\n"
      "  # indented comment\n"
      "seed 42\n"
      "click 700 -3\n"
      "move 10 20\n"
      "idle 1500\n"
      "set Players[2].Name  Anna Lena\n"
      "set TollFields[3].Owner 2\n"
      "shot pictures/turn 1.png\n");
  EXPECT_EQ(script.Seed, 42u);
  ASSERT_EQ(script.Commands.size(), 6u);
  EXPECT_EQ(script.Commands[0].Kind, CommandKind::Click);
  EXPECT_EQ(script.Commands[0].X, 700);
  EXPECT_EQ(script.Commands[0].Y, -3);
  EXPECT_EQ(script.Commands[1].Kind, CommandKind::Move);
  EXPECT_EQ(script.Commands[2].Milliseconds, 1500u);
  EXPECT_EQ(script.Commands[3].Variable->Name, "Players[2].Name");
  // A single blank ends the variable's name, so the second one belongs to the value. std::get
  // throws when the variant holds the other type, so this line and the next also check that a text
  // variable gets a string and a numeric one an integer.
  EXPECT_EQ(std::get<std::string>(script.Commands[3].Value), " Anna Lena");
  EXPECT_EQ(std::get<int64_t>(script.Commands[4].Value), 2);
  // The file name runs to the end of the line and may contain blanks.
  EXPECT_EQ(script.Commands[5].File, "pictures/turn 1.png");
}

TEST(ScriptTest, SeedIsOneWhenNotGiven) { EXPECT_EQ(ParseScript("key x\n").Seed, 1u); }

// "version 1" may open a script, after blank and comment lines too, and changes nothing of it.
TEST(ScriptTest, VersionOneOpensAScriptAsIfItWereNotThere) {
  const Script script = ParseScript("# recorded\n\nversion 1\nseed 4\nkey x\n");
  EXPECT_EQ(script.Seed, 4u);
  ASSERT_EQ(script.Commands.size(), 1u);
  EXPECT_EQ(script.Commands[0].Keys[0].Written, "x");
  // The reader must agree with ParseScript: the version line takes up no index, so the key is
  // command 0.
  replay::ScriptReader reader("version 1\nkey y\n");
  ASSERT_NE(reader.At(0), nullptr);
  EXPECT_EQ(reader.At(0)->Keys[0].Written, "y");
  EXPECT_EQ(reader.At(1), nullptr);
}

// A slot block's lines are the file's, as they stand: blank lines, "#", blanks at the start and
// a command word are file lines, not script lines; each ends with CR LF as the game writes them.
TEST(ScriptTest, SlotBlocksCarryTheFilesLinesAsTheyStand) {
  // Slot D claims the five lines after it, up to and including "key x", which is therefore no
  // command. Slot A claims none, so "key y" is read as a script line again and is the one command.
  const Script script =
      ParseScript("seed 3\nslot D 5\n2\n\n# not a comment\n  Jörg\r\nkey x\nslot A 0\nkey y\n");
  ASSERT_EQ(script.Slots.size(), 2u);
  EXPECT_EQ(script.Slots[0].Letter, 'D');
  // The fourth line already ended with CR LF in the script and its CR is not doubled. The text is
  // stored in code page 437, where "ö" is the byte 0x94.
  EXPECT_EQ(script.Slots[0].Bytes, "2\r\n\r\n# not a comment\r\n  J\x94rg\r\nkey x\r\n");
  EXPECT_EQ(script.Slots[1].Letter, 'A');
  // A count of zero still makes an entry, so an empty slot file can be told from a slot that was
  // not given.
  EXPECT_EQ(script.Slots[1].Bytes, "");
  ASSERT_EQ(script.Commands.size(), 1u);
  EXPECT_EQ(script.Commands[0].Keys[0].Written, "y");
  EXPECT_EQ(script.Seed, 3u);
}

// The reader that takes a command at a time passes over the slots' lines too, and keeps the slots.
TEST(ScriptTest, TheScriptReaderPassesOverSlotLinesAndKeepsTheSlots) {
  replay::ScriptReader reader("slot B 2\nkey a\nclick 1 2\nkey b\n");
  // The slots are asked for before the first call of At, so the constructor must already have
  // gathered them.
  ASSERT_EQ(reader.Slots().size(), 1u);
  EXPECT_EQ(reader.Slots()[0].Bytes, "key a\r\nclick 1 2\r\n");
  ASSERT_NE(reader.At(0), nullptr);
  EXPECT_EQ(reader.At(0)->Keys[0].Written, "b");
  EXPECT_EQ(reader.At(1), nullptr);
}

// What the window writes is what the replay reads back, byte for byte where the game wrote CR LF.
TEST(ScriptTest, ASlotBlockReadsBackToTheFilesBytes) {
  // The content holds what a careless round trip would lose: a byte beyond ASCII, a blank at a
  // line's end and an empty line.
  const std::string file = "1\r\n1\r\nM\x81ller \r\n\r\n350\r\n";
  const Script script = ParseScript(frontend::SlotBlock('E', file) + "key x\n");
  ASSERT_EQ(script.Slots.size(), 1u);
  EXPECT_EQ(script.Slots[0].Letter, 'E');
  EXPECT_EQ(script.Slots[0].Bytes, file);
  // The last line has no line end here but still counts, and the block closes it with one, so that
  // a command can follow directly. Such a file does not come back byte for byte: it would be read
  // as "7\r\n8\r\n".
  EXPECT_EQ(frontend::SlotBlock('C', "7\n8"), "slot C 2\n7\n8\n");
}

// Because the message is compared whole, a row also fixes which faults are not reported.
struct FaultCase {
  std::string Script;
  std::string Message;  // the whole report
};

class ScriptFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ScriptFaultTest, IsReportedWithItsLineNumber) {
  try {
    ParseScript(GetParam().Script);
    // Reached when ParseScript returns normally. Without it a faulty script that was accepted
    // would pass the test.
    FAIL() << "no error for " << GetParam().Script;
  } catch (const ScriptError& error) {
    // Message is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(error.what(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptFaultTest,
    ::testing::Values(
        FaultCase{"key x\njump 3\n", "line 2: unknown command \"jump\"\n"},
        FaultCase{"# one\n\nKey x\n", "line 3: unknown command \"Key\"\n"},
        FaultCase{"key Foo", "line 1: key: unknown key \"Foo\"\n"},
        FaultCase{"key enter", "line 1: key: unknown key \"enter\"\n"},
        FaultCase{"key", "line 1: key: expected a key\n"},
        FaultCase{"key code 256", "line 1: key: 256 is out of the range 0..255\n"},
        FaultCase{"key ext x", "line 1: key: \"x\" is not a number\n"},
        FaultCase{"key €", "line 1: key: \"€\" has no code page 437 character\n"},
        FaultCase{"text", "line 1: text: expected the text to type\n"},
        FaultCase{"text 5 €", "line 1: text: \"€\" has no code page 437 character\n"},
        FaultCase{"click 10", "line 1: click: expected X Y\n"},
        FaultCase{"click 10 20 30", "line 1: click: expected X Y\n"},
        FaultCase{"move 1x 2", "line 1: move: \"1x\" is not a number\n"},
        FaultCase{"idle -1", "line 1: idle: -1 is out of the range 0..3600000\n"},
        FaultCase{"idle 3600001", "line 1: idle: 3600001 is out of the range 0..3600000\n"},
        FaultCase{"idle 4294967295", "line 1: idle: 4294967295 is out of the range 0..3600000\n"},
        FaultCase{"shot /tmp/x.png", "line 1: shot: FILE must lie inside the game's folder\n"},
        FaultCase{"shot ../x.png", "line 1: shot: FILE must not climb out with \"..\"\n"},
        FaultCase{"shot pictures/../../x.png",
                  "line 1: shot: FILE must not climb out with \"..\"\n"},
        FaultCase{"shot up/..", "line 1: shot: FILE must not climb out with \"..\"\n"},
        FaultCase{"idle", "line 1: idle: expected MS\n"},
        FaultCase{"seed 1\nseed 2", "line 2: seed: the seed was already given in line 1\n"},
        FaultCase{"seed 4294967296",
                  "line 1: seed: 4294967296 is out of the range 0..4294967295\n"},
        FaultCase{"shot  ", "line 1: shot: expected FILE\n"},
        FaultCase{"slot A\n", "line 1: slot: expected X N\n"},
        FaultCase{"slot F 1\nkey x\n", "line 1: slot: \"F\" is no slot: A to E\n"},
        FaultCase{"slot a 0\n", "line 1: slot: \"a\" is no slot: A to E\n"},
        FaultCase{"slot B 3\n1\n2\n",
                  "line 1: slot: the script ends after 2 of the 3 lines of slot B\n"},
        FaultCase{"slot C 0\nslot C 1\n5\njump\n",
                  "line 2: slot: slot C was already given\nline 4: unknown command \"jump\"\n"},
        FaultCase{"slot D 2\n1\n€\n",
                  "line 1: slot: its line 2: \"€\" has no code page 437 character\n"},
        FaultCase{"slot E 100001\n", "line 1: slot: 100001 is out of the range 0..100000\n"},
        FaultCase{"set", "line 1: set: expected NAME VALUE\n"},
        FaultCase{"set DiceRoll", "line 1: set: expected NAME VALUE\n"},
        FaultCase{"set DiceRoll 3 4", "line 1: set: expected NAME VALUE\n"},
        FaultCase{"set Dice 3", "line 1: set: unknown variable \"Dice\"\n"},
        FaultCase{"set Players[5].Gold 1", "line 1: set: unknown variable \"Players[5].Gold\"\n"},
        FaultCase{"set TollFields[0].Owner 1",
                  "line 1: set: unknown variable \"TollFields[0].Owner\"\n"},
        FaultCase{"set Players[1].Gold 65536", "line 1: set: 65536 is out of the range 0..65535\n"},
        FaultCase{"set Players[1].LifePoints -32769",
                  "line 1: set: -32769 is out of the range -32768..32767\n"},
        FaultCase{"set Players[1].HasHorse 2", "line 1: set: 2 is out of the range 0..1\n"},
        FaultCase{"set Players[1].Race 0", "line 1: set: 0 is out of the range 1..4\n"},
        FaultCase{"set Players[4].Race 5", "line 1: set: 5 is out of the range 1..4\n"},
        FaultCase{"set Players[1].Level 14", "line 1: set: 14 is out of the range 1..13\n"},
        FaultCase{"set Players[2].Weapon 11", "line 1: set: 11 is out of the range 0..10\n"},
        FaultCase{"set Players[1].Armour 6", "line 1: set: 6 is out of the range 0..5\n"},
        FaultCase{"set Players[3].Shield 4", "line 1: set: 4 is out of the range 0..3\n"},
        FaultCase{"set TollFields[3].GuardLevel 5", "line 1: set: 5 is out of the range 0..4\n"},
        FaultCase{"set TollFields[9].Owner 5", "line 1: set: 5 is out of the range 0..4\n"},
        FaultCase{"set CurrentPlayer 5", "line 1: set: 5 is out of the range 1..4\n"},
        FaultCase{"set CurrentPlayer 0", "line 1: set: 0 is out of the range 1..4\n"},
        FaultCase{"set PlayerCount 5", "line 1: set: 5 is out of the range 1..4\n"},
        FaultCase{"set HasCast 2", "line 1: set: 2 is out of the range 0..1\n"},
        FaultCase{"set Players[2].SpellsKnown 100", "line 1: set: 100 is out of the range 0..3\n"},
        FaultCase{"set DiceRoll ten", "line 1: set: \"ten\" is not a number\n"},
        FaultCase{"set Players[1].Name Dreizehn Zeic",
                  "line 1: set: Players[1].Name holds at most 12 characters\n"},
        FaultCase{"set Mouse.MinX 3", "line 1: set: Mouse.MinX cannot be set\n"},
        FaultCase{"set Mouse.Shown 1", "line 1: set: Mouse.Shown cannot be set\n"},
        // A later version is refused whole: its lines follow rules this replay does not know.
        FaultCase{"version 2\nkey x\njump\n",
                  "line 1: version 2 is unknown: this replay plays scripts of version 1\n"},
        FaultCase{"# new\n\nversion 1.1\n",
                  "line 3: version 1.1 is unknown: this replay plays scripts of version 1\n"},
        FaultCase{"version\n", "line 1: version: expected N\n"},
        FaultCase{"key x\nversion 1\n",
                  "line 2: version: only the first line of a script gives its version\n"},
        FaultCase{"key x\nclick 1\n\nset Dice 1\nkey y\n",
                  "line 2: click: expected X Y\nline 4: set: unknown variable \"Dice\"\n"}),
    [](const auto& testCase) {
      // The script's words run together: "set DiceRoll 3 4" -> "SetDiceRoll34".
      std::string name;
      bool wordStarts = true;
      for (char c : testCase.param.Script) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
          // A character beyond ASCII has several bytes, three for "€", and this check lets them
          // add the word once.
          if (!name.ends_with("NonAscii")) name += "NonAscii";
          wordStarts = true;
        } else if (std::isalnum(byte)) {
          // Only the first letter of a word is raised: "move 1x 2" gives "Move1x2", where the
          // digit 1 counts as the start of its word.
          name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
          wordStarts = false;
        } else {
          wordStarts = true;
        }
      }
      // Signs and the case of first letters are lost, so a new row can clash with an old one:
      // "idle 1" would be named "Idle1", just as "idle -1" is. Google Test does not accept
      // duplicate names.
      return name;
    });

}  // namespace
