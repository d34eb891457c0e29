// The state dump: every variable by name, in the order of the game state, in its own notation.
#include "frontends/replay/state_variables.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/game_state.h"
#include "platform/mouse_driver.h"

namespace {

// Takes the text of DumpState apart and checks the names, their order and the notation of the
// values. The variables are global to the process, so the fixture resets them around each test.
// DumpedNames and DumpedValue take a fresh dump at each call, so a test can change a variable and
// read the effect at once.
class StateVariablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // The Mouse entries of the dump follow the mouse driver and not the game state, so both need a
  // reset.
  static void Reset() {
    ResetGameState();
    pc::ResetMouseDriver();
  }
};

// A line without " = " is kept whole, since find then gives npos, and so a stray line makes the
// comparison of names fail.
std::vector<std::string> DumpedNames() {
  std::vector<std::string> names;
  std::istringstream dump(replay::DumpState());
  for (std::string line; std::getline(dump, line);)
    names.push_back(line.substr(0, line.find(" = ")));
  return names;
}

std::string DumpedValue(const std::string& name) {
  std::istringstream dump(replay::DumpState());
  for (std::string line; std::getline(dump, line);) {
    // The " = " in the prefix keeps a name from matching a longer one that begins with it. For
    // "Players[2].HasHorse", 19 characters long, the value starts at 19 + 3 = 22.
    if (line.starts_with(name + " = ")) return line.substr(name.size() + 3);
  }
  // A marker instead of an empty string, so that a failure tells a missing variable from an empty
  // value.
  return "(missing)";
}

TEST_F(StateVariablesTest, DumpNamesEveryVariableInOrder) {
  // The full list has 19 + 4 * 27 + 9 * 4 + 7 = 170 names. A new variable in the dump must be
  // added here at its place.
  std::vector<std::string> expected{
      "PlayerCount", "CurrentPlayer", "DiceRoll",        "CurrentField",   "WalkStopped",
      "PreviousX",   "PreviousY",     "FightWon",        "FirstRound",     "GameOver",
      "HasCast",     "HasWalked",     "SpellSteps",      "PicturesOff",    "ShownPicture",
      "MessageText", "LastKey",       "ToolbarPointerX", "ToolbarPointerY"};
  const std::vector<std::string> heroFields{"Name",
                                            "Race",
                                            "LifePoints",
                                            "MaxLifePoints",
                                            "SpellsReady",
                                            "SpellsKnown",
                                            "SpellCharges",
                                            "Spare1",
                                            "Level",
                                            "Speed",
                                            "Weapon",
                                            "Armour",
                                            "Shield",
                                            "HitChance",
                                            "Spare2",
                                            "Experience",
                                            "Gold",
                                            "HasHorse",
                                            "X",
                                            "Y",
                                            "Picture",
                                            "Region",
                                            "BankBalance",
                                            "FormulaBits",
                                            "TollBits",
                                            "RestCount",
                                            "PortraitPicture"};
  // All four players are expected, whatever PlayerCount says, and one player's fields stand
  // together before the next player's.
  for (int p = 1; p <= 4; ++p) {
    for (const std::string& field : heroFields) {
      expected.push_back("Players[" + std::to_string(p) + "]." + field);
    }
  }
  for (int k = 1; k <= 9; ++k) {
    for (const char* field : {"Map", "Field", "GuardLevel", "Owner"}) {
      expected.push_back("TollFields[" + std::to_string(k) + "]." + field);
    }
  }
  for (const char* field : {"X", "Y", "Shown", "MinX", "MaxX", "MinY", "MaxY"}) {
    expected.push_back(std::string("Mouse.") + field);
  }
  EXPECT_EQ(DumpedNames(), expected);
}

TEST_F(StateVariablesTest, NumbersFlagsAndStringsInTheirNotation) {
  // Above 32767, so a dump that took it for a signed 16-bit number would show -25536.
  Players[2].Experience = 40000;
  Players[2].LifePoints = -3;
  Players[2].HasHorse = true;
  Players[2].Name = "J\x94rg \"\\";
  pc::ShowMousePointer();
  EXPECT_EQ(DumpedValue("Players[2].Experience"), "40000");
  EXPECT_EQ(DumpedValue("Players[2].LifePoints"), "-3");
  EXPECT_EQ(DumpedValue("Players[2].HasHorse"), "1");
  // The byte 0x94 comes out as UTF-8 "ö", and the quote and the backslash in the name each get a
  // backslash before them.
  EXPECT_EQ(DumpedValue("Players[2].Name"), "\"Jörg \\\"\\\\\"");
  EXPECT_EQ(DumpedValue("Mouse.Shown"), "1");
  pc::HideMousePointer();
  EXPECT_EQ(DumpedValue("Mouse.Shown"), "0");
}

}  // namespace
