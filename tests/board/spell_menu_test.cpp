// The spell menu of the turn through the replay front end: its lines, the casts, one cast a turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using game_script::Click;
using game_script::Key;
using game_script::NewGame;
using game_script::Set;
using game_script::SetHero;

// Two heroes, so that a turn lasts until W; Hans goes first, on the start field of map 2.
std::string TwoHeroes() { return NewGame(1, {"Hans", "Anna"}); }

// Hans's spells: charges packed two bits a spell (Teleportation, Heilung, Feuerball), ready bits
// 1 Geschwindigkeit, 2 Magischer Schlaf, 4 Blitzstrahl.
std::string Spells(int charges, int ready) {
  // Each spell has two bits, so a count runs from 0 to 3, and the lowest pair is Teleportation. 9
  // is binary 00 10 01: no Feuerball, two Heilung, one Teleportation. 0x39 is 11 10 01, which adds
  // three Feuerball, and 0x10 is one Feuerball alone.
  return SetHero("SpellCharges", std::to_string(charges)) +
         SetHero("SpellsReady", std::to_string(ready));
}

// Only the rows listed here are compared, so a case has to name each line it cares about.
struct LinesCase {
  const char* Name;
  int Charges, Ready;
  std::vector<std::pair<int, std::string>> Lines;  // dialog row and text
};

class SpellMenuLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SpellMenuLines, ListTheSpellsHeldAndEscBelowTheCastable) {
  const LinesCase& c = GetParam();
  // No key follows the Z, so the menu is still open when the script ends.
  const ReplayRun run = RunReplay(TwoHeroes() + Spells(c.Charges, c.Ready) + Key("Z"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Zaubersprüche", 0));
  for (const auto& [row, text] : c.Lines)
    EXPECT_TRUE(DrawnAt(run, 10, row, text, 0)) << row << " " << text;
}

// Castable spells fill rows from 25 in steps of 10, with the Esc line right below them. Combat
// spells start 20 below Esc, which leaves one row free: Esc at 65 puts Blitzstrahl at 85, Esc at
// 25 puts it at 45. Spells with charges show their count, those with a ready bit show none.
INSTANTIATE_TEST_SUITE_P(
    Heroes, SpellMenuLines,
    ::testing::Values(
        // A Zwerg who bought one Teleportation and two Heilung.
        LinesCase{"ZwergWithTeleportationAndHeilung",
                  9,
                  1,
                  {{25, "[T]eleportation    1x"},
                   {35, "[H]eilung          2x"},
                   {45, "[G]eschwindigkeit  "},
                   {55, "[ESC] Ende"}}},
        LinesCase{"MagierWithEverything",
                  0x39,
                  7,
                  {{25, "[T]eleportation    1x"},
                   {35, "[H]eilung          2x"},
                   {45, "[M]agischer Schlaf "},
                   {55, "[G]eschwindigkeit  "},
                   {65, "[ESC] Ende"},
                   {85, "Blitzstrahl"},
                   {95, "Feuerball          3x"}}},
        LinesCase{"OnlyCombatSpells",
                  0x10,
                  4,
                  {{25, "[ESC] Ende"}, {45, "Blitzstrahl"}, {55, "Feuerball          1x"}}}),
    CaseName());

TEST(SpellMenu, NoSpellsNoDialog) {
  const ReplayRun run = RunReplay(TwoHeroes() + Spells(0, 0) + Key("Z"));
  EXPECT_FALSE(FindText(run, "Zaubersprüche"));
}

TEST(SpellMenu, ClickOnTheEscLineClosesWithoutACast) {
  // Screen row 155 is dialog row 55, the Zwerg's "[ESC] Ende".
  const ReplayRun run = RunReplay(TwoHeroes() + Spells(9, 1) + Key("Z") + Click(300, 155));
  EXPECT_EQ(Number(run, "HasCast"), 0);
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 9);
  EXPECT_EQ(Number(run, "Players[1].SpellsReady"), 1);
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

// B and F are the initials of the two combat spells held. They are listed without a bracketed key,
// and pressing the letters must leave both the charge and the ready bit as they were.
TEST(SpellMenu, OnlyCombatSpellsCanBeLookedAtButNotCast) {
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(0x10, 4) + Key("Z") + Key("B") + Key("F") + Key("Esc"));
  EXPECT_EQ(Number(run, "HasCast"), 0);
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 0x10);
  EXPECT_EQ(Number(run, "Players[1].SpellsReady"), 4);
}

// Charges, Ready and LifePoints are the values before the cast, the After fields those behind it.
// The maximum of life points is 40 in every case.
struct CastCase {
  const char* Name;
  std::string Choose;  // the key or the click that casts
  int Charges, Ready, Level, LifePoints;
  std::pair<int, std::string> Result;  // dialog row and text
  int ChargesAfter, ReadyAfter, LifePointsAfter;
};

class Cast : public ::testing::TestWithParam<CastCase> {};

TEST_P(Cast, ChangesOnlyItsOwnSpellAndShowsItsResult) {
  const CastCase& c = GetParam();
  // The hero's values are set before Z opens the menu, and the choice comes last, so the result is
  // still on screen at the end.
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(c.Charges, c.Ready) +
                SetHero("Level", std::to_string(c.Level)) + SetHero("MaxLifePoints", "40") +
                SetHero("LifePoints", std::to_string(c.LifePoints)) + Key("Z") + c.Choose);
  EXPECT_TRUE(DrawnAt(run, 10, c.Result.first, c.Result.second, 0));
  EXPECT_EQ(Number(run, "HasCast"), 1);
  // A cast takes one off the spell's own pair of bits: Heilung subtracts 4 (0x39 to 0x35),
  // Teleportation 1 (0x39 to 0x38). The race spells leave the charges alone.
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), c.ChargesAfter);
  // A race spell clears its own ready bit instead: from 7, Magischer Schlaf (2) leaves 5 and
  // Geschwindigkeit (1) leaves 6.
  EXPECT_EQ(Number(run, "Players[1].SpellsReady"), c.ReadyAfter);
  // Heilung gives 5 points a level here, up to the maximum. At level 3, 38 + 15 would be 53 and
  // ends at 40, though the text still says 15. At level 2, 20 becomes 30.
  EXPECT_EQ(Number(run, "Players[1].LifePoints"), c.LifePointsAfter);
}

// Charges 0x39: one Teleportation, two Heilung, three Feuerball; ready 7: all three race spells.
INSTANTIATE_TEST_SUITE_P(
    Spells, Cast,
    ::testing::Values(
        CastCase{"HeilungIsCappedButShowsItsStrength",
                 Key("h"),
                 0x39,
                 7,
                 3,
                 38,
                 {135, "Heilung: 15 LP"},
                 0x35,
                 7,
                 40},
        CastCase{"HeilungByClick",
                 Click(300, 135),
                 0x39,
                 7,
                 2,
                 20,
                 {135, "Heilung: 10 LP"},
                 0x35,
                 7,
                 30},
        CastCase{
            "MagicSleep", Key("M"), 0x39, 7, 4, 10, {130, "Magischer Schlaf: 13 LP"}, 0x39, 5, 23},
        CastCase{"Speed", Key("g"), 0x39, 7, 1, 10, {135, "Geschwindigkeit: 5 F."}, 0x39, 6, 10},
        CastCase{
            "Teleportation", Key("T"), 0x39, 7, 1, 10, {135, "Teleportation: 10 F."}, 0x38, 7, 10}),
    CaseName());

// Only a Teleportation is held, so neither H, M nor G has a spell behind it.
TEST(SpellMenu, KeysOfSpellsNotHeldAndArrowKeysDoNothing) {
  // Up is 0 and 72, the code of "H"; Right 0 and 77, "M".
  const ReplayRun run = RunReplay(TwoHeroes() + Spells(1, 0) + Key("Z") + Key("H") + Key("Up") +
                                  Key("Right") + Key("G") + Key("Esc"));
  EXPECT_EQ(Number(run, "HasCast"), 0);
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 1);
}

TEST(SpellMenu, EscAnyNumberOfTimesBeforeTheCast) {
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(2, 0) + SetHero("Level", "1") + Key("Z") + Key("Esc") +
                Key("Z") + Key("Esc") + Key("Z") + Key("T") + Key("Space"));
  // Two Teleportations less one: closing the menu twice with Esc has cost neither a charge nor the
  // turn's cast.
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 1);
  EXPECT_EQ(run.State.at("MessageText"), "Hans darf 10 Schritte gehen.");
}

TEST(SpellMenu, SecondMenuOfTheTurnOnlyShowsTheSpells) {
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(8, 0) + SetHero("Level", "1") +
                SetHero("MaxLifePoints", "40") + SetHero("LifePoints", "20") + Key("Z") + Key("H") +
                Key("Space") + Key("Z") + Key("H") + Key("H") + Key("Esc"));
  EXPECT_EQ(TimesDrawn(run, "Zaubersprüche"), 2);
  EXPECT_EQ(TimesDrawn(run, "Heilung: 5 LP"), 1);
  // 8 is two Heilung, so one is still held when the second menu opens. Another cast would bring
  // the charges to 0 and the life points to 30.
  EXPECT_EQ(Number(run, "Players[1].SpellCharges"), 4);
  EXPECT_EQ(Number(run, "Players[1].LifePoints"), 25);
  // The first key closed the shown menu; the turn goes on at its prompt.
  EXPECT_EQ(run.State.at("MessageText"), "Hans ist an der Reihe.");
}

TEST(SpellMenu, NextHeroMayCastAgain) {
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(8, 0) + Set("Players[2].SpellCharges", "4") + Key("Z") +
                Key("H") + Key("Space") + Key("W") + Key("Z") + Key("H") + Key("Space"));
  // Anna's only Heilung (4) is spent. This is what proves her cast, since HasCast would also read
  // 1 if it were still set from Hans's.
  EXPECT_EQ(Number(run, "Players[2].SpellCharges"), 0);
  EXPECT_EQ(Number(run, "HasCast"), 1);
}

// Field 3 of map 2 and field 4 to its right: back and forth, ten steps end on field 3.
std::string BackAndForth(int steps) {
  std::string keys;
  // Even steps go right and odd ones left, so an even count ends on the starting field and nine
  // steps end on field 4.
  for (int i = 0; i < steps; ++i) keys += Key(i % 2 == 0 ? "Right" : "Left");
  return keys;
}

TEST(SpellMenu, TeleportationWalksTenStepsEvenAfterThisTurnsWalk) {
  // X 123 and Y 182 are field 3. HasWalked is set beforehand to show that the spell's walk does
  // not depend on the ordinary one being unused.
  const std::string before = TwoHeroes() + Spells(1, 0) + SetHero("X", "123") +
                             SetHero("Y", "182") + Set("HasWalked", "1") + Key("Z") + Key("t") +
                             Key("Space");
  // The state is read only at the end of a script, so the last step is checked with two runs from
  // the same start: one stops with a step left, the other uses it up.
  const ReplayRun nine = RunReplay(before + BackAndForth(9));
  EXPECT_EQ(Number(nine, "DiceRoll"), 1);
  EXPECT_EQ(nine.State.at("MessageText"), "Hans darf 1 Schritte gehen.");
  const ReplayRun ten = RunReplay(before + BackAndForth(10));
  EXPECT_EQ(Number(ten, "DiceRoll"), 0);
  EXPECT_EQ(Number(ten, "Players[1].X"), 123);
  EXPECT_EQ(Number(ten, "HasWalked"), 1);
  EXPECT_EQ(Number(ten, "HasCast"), 1);
  EXPECT_FALSE(FindText(ten, "Hans darf 0 Schritte gehen."));
}

TEST(SpellMenu, SpeedWalksFiveStepsWithoutTheDie) {
  const ReplayRun run =
      RunReplay(TwoHeroes() + Spells(0, 1) + SetHero("X", "123") + SetHero("Y", "182") + Key("Z") +
                Key("G") + Key("Space") + BackAndForth(4));
  EXPECT_TRUE(FindText(run, "Hans darf 5 Schritte gehen."));
  // Four of the five steps are taken. Stopping one short keeps the walk open, so the remainder
  // shows that it began with five.
  EXPECT_EQ(Number(run, "DiceRoll"), 1);
  EXPECT_EQ(Number(run, "Players[1].SpellsReady"), 0);
}

}  // namespace
