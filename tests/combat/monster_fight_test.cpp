// Fights against monsters played through the replay front end: strikes, spells, flight, the ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/fight_scripts.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

using namespace fight_script;
using game_script::NewGame;

// With these seeds the walk onto field 4 of map 2 meets: 1 a Goblin (6 LP, 3 Taler) whose first
// strike hits with a die of 4; 3 a Gnom, from whom the first flight fails and the second succeeds;
// 8 a Skelett (7 LP, 2 Taler). The walk onto the encounter field meets: 1 a Zentaur whose first
// strike hits; 14 a Riesenmoskito (15 LP, 0 Taler).
constexpr int GoblinSeed = 1;
constexpr int GnomSeed = 3;
constexpr int SkelettSeed = 8;
// The same number as GoblinSeed, yet another opponent: the seed and the walk together decide who
// is met, so a seed may only be used with the walk it was chosen for.
constexpr int ZentaurSeed = 1;
constexpr int MoskitoSeed = 14;

// Called before the other checks so that a changed sequence of random numbers shows up as a wrong
// opponent and not as a broken fight rule. The ASSERT leaves only this helper; the calling test
// goes on and may report further failures that merely follow from the wrong monster.
void ExpectOpponent(const ReplayRun& run, const std::string& monster) {
  ASSERT_TRUE(DrawnAt(run, 10, 5, "Ein(e) " + monster + " greift Hans an ..."))
      << "the seed no longer leads to a " << monster;
}

// LifePoints is what the hero has left of his 40 after the first strike: with armour 1 and shield
// 1 the die of 4 costs him 4 - 2 = 2, which leaves 38.
struct DefenceCase {
  int Armour, Shield, LifePoints;
};

class MonsterStrike : public ::testing::TestWithParam<DefenceCase> {};

// The script stops right after the walk, without an answer from the hero: the monster strikes
// first, so its damage is already in the state by then. The hit message is expected in every case,
// also where defence 4 or 7 brings the damage down to 0 and the hero keeps all 40.
TEST_P(MonsterStrike, TakesArmourAndShieldOffAndAHitForNothingStillHits) {
  const DefenceCase& c = GetParam();
  const ReplayRun run =
      RunReplay(NewGame(GoblinSeed) + SetHero("Armour", std::to_string(c.Armour)) +
                SetHero("Shield", std::to_string(c.Shield)) + OntoFightField());
  ExpectOpponent(run, "Goblin");
  EXPECT_TRUE(DrawnAt(run, 10, 15, "Goblin"));
  // Name and message are separate texts. The message starts where the name ends, at 8 points a
  // letter: 10 + 6 * 8 = 58 for Goblin, and 66 for the seven letters of Zentaur further down.
  EXPECT_TRUE(DrawnAt(run, 58, 15, " hat getroffen."));
  EXPECT_TRUE(DrawnAt(run, 10, 35, "Hans`s LP: " + std::to_string(c.LifePoints)));
  EXPECT_EQ(run.State.at("Players[1].LifePoints"), std::to_string(c.LifePoints));
}

// The Goblin strikes with bonus 0 and a die of 4.
INSTANTIATE_TEST_SUITE_P(Defences, MonsterStrike,
                         ::testing::Values(DefenceCase{0, 0, 36}, DefenceCase{1, 1, 38},
                                           DefenceCase{2, 2, 40}, DefenceCase{4, 3, 40}),
                         [](const auto& testCase) {
                           return "Armour" + std::to_string(testCase.param.Armour) + "Shield" +
                                  std::to_string(testCase.param.Shield);
                         });

// Key is the letter that picks the spell once "Z" has opened the choice. SpellsReady 4 is the
// lightning bit alone, and SpellCharges 0x10 is a single fireball. FightWon is text because the
// state of a run is compared as text.
struct SpellDamageCase {
  const char* Name;
  int Level;
  int SpellsReady, SpellCharges;
  const char* Key;
  const char* FirstLine;
  const char* SecondLine;
  const char* FightWon;
};

class SpellDamage : public ::testing::TestWithParam<SpellDamageCase> {};

// The Skelett's 7 life points put the cases on both sides of the limit: lightning at level 1 does
// exactly 7 and kills, a fireball at level 2 does 6 and leaves 1, one at level 3 does 9 and kills.
// The script ends with the spell key, so after the fireball of 6 the fight is still open and
// FightWon is 0.
TEST_P(SpellDamage, KillsWhenItReachesTheMonstersLifePoints) {
  const SpellDamageCase& c = GetParam();
  const ReplayRun run = RunReplay(NewGame(SkelettSeed) + SetHero("Level", std::to_string(c.Level)) +
                                  SetHero("SpellsReady", std::to_string(c.SpellsReady)) +
                                  SetHero("SpellCharges", std::to_string(c.SpellCharges)) +
                                  OntoFightField() + Key("Z") + Key(c.Key));
  ExpectOpponent(run, "Skelett");
  EXPECT_TRUE(DrawnAt(run, 10, 65, c.FirstLine));
  EXPECT_TRUE(DrawnAt(run, 10, 75, c.SecondLine));
  EXPECT_EQ(run.State.at("FightWon"), c.FightWon);
}

INSTANTIATE_TEST_SUITE_P(Spells, SpellDamage,
                         ::testing::Values(SpellDamageCase{"LightningOfSevenKillsSeven", 1, 4, 0,
                                                           "B", "Hans hat seinen Gegner mit",
                                                           "einem Blitzstrahl getötet.", "1"},
                                           SpellDamageCase{"FireballOfSixLeavesOne", 2, 0, 0x10,
                                                           "F",
                                                           "Hans`s Gegner verliert durch einen",
                                                           "Feuerball 6 Lebenspunkte", "0"},
                                           SpellDamageCase{"FireballOfNineKills", 3, 0, 0x10, "F",
                                                           "Hans hat seinen Gegner mit",
                                                           "einem Feuerball getötet.", "1"}),
                         CaseName());

// A text expected at a position inside the dialog, not on the screen; DrawnAt adds the dialog's
// corner at (200, 100).
struct Drawn {
  int X, Y;
  const char* Text;
};

// Experience and gold are the hero's totals after the fight, not the reward alone, so a case must
// add what its script gave him beforehand.
struct KillCase {
  const char* Name;
  const char* Monster;
  std::string Fight;  // from the new game to the end of the fight
  std::vector<Drawn> Lines;
  int ExperienceAfter, GoldAfter;
};

class KilledMonster : public ::testing::TestWithParam<KillCase> {};

// Experience is paid by the life points the monster began with, not by those the last blow took.
TEST_P(KilledMonster, PaysItsStartLifePointsAndItsTaler) {
  const KillCase& c = GetParam();
  const ReplayRun run = RunReplay(c.Fight);
  ExpectOpponent(run, c.Monster);
  // DrawnAt searches the whole run, so lines of different rounds may share one position, as the
  // two at (10, 85) do. For the same reason this loop says nothing about the order in which they
  // appeared.
  for (const Drawn& line : c.Lines) {
    EXPECT_TRUE(DrawnAt(run, line.X, line.Y, line.Text)) << line.Text;
  }
  EXPECT_EQ(run.State.at("FightWon"), "1");
  EXPECT_EQ(run.State.at("Players[1].Experience"), std::to_string(c.ExperienceAfter));
  EXPECT_EQ(run.State.at("Players[1].Gold"), std::to_string(c.GoldAfter));
}

// Only builds the script; the test runs it. It holds six rounds of attack though two hits are
// enough, so the hits need not fall in the first two rounds. Keys left over after the kill must
// not change experience or gold.
std::string GoblinKilledInTwoBlows(int experience, int gold) {
  return NewGame(GoblinSeed) + SetHero("Experience", std::to_string(experience)) +
         SetHero("Gold", std::to_string(gold)) + OntoFightField() + Repeat(Round("K"), 6);
}

// The first blow takes 5 of the Goblin's 6 life points, the second kills: the reward is all 6.
const std::vector<Drawn> TwoBlows = {
    {10, 85, "Hans`s Gegner verliert 5 Lebenspunkt(e)."},
    {42, 75, " hat getroffen..."},
    {10, 85, "und seinen Gegner getötet."},
    {10, 115, "Hans erhält 6 Erfahrungspunkte"},
    {10, 125, "und 3 Taler."},
};

// 40000 + 6 lies beyond the range of a signed 16-bit number and must still be counted correctly.
// At the top the totals stop at 65535: 65533 + 6 and 65534 + 3 would wrap round to 3 and 1 in 16
// bits. The Riesenmoskito falls to one fireball at level 5, 3 * 5 = 15, exactly its life points,
// and the hero's 7 Taler stay 7.
INSTANTIATE_TEST_SUITE_P(
    Rewards, KilledMonster,
    ::testing::Values(
        KillCase{"FromNothing", "Goblin", GoblinKilledInTwoBlows(0, 0), TwoBlows, 6, 3},
        KillCase{"AddedToWhatTheHeroHas", "Goblin", GoblinKilledInTwoBlows(40000, 100), TwoBlows,
                 40006, 103},
        KillCase{"StoppingAtTheTop", "Goblin", GoblinKilledInTwoBlows(65533, 65534), TwoBlows,
                 65535, 65535},
        // The Messer adds 1 to the die of 5: 6, all the Goblin has.
        KillCase{"ByABlowOfExactlyItsLifePoints",
                 "Goblin",
                 NewGame(GoblinSeed) + SetHero("Weapon", "1") + OntoFightField() + Round("K"),
                 {{10, 85, "und seinen Gegner getötet."},
                  {10, 115, "Hans erhält 6 Erfahrungspunkte"},
                  {10, 125, "und 3 Taler."}},
                 6,
                 3},
        KillCase{"RiesenmoskitoPaysNoTaler",
                 "Riesenmoskito",
                 NewGame(MoskitoSeed) + SetHero("Level", "5") + SetHero("SpellCharges", "16") +
                     SetHero("Gold", "7") + OntoEncounterField() + Key("Z") + Key("F") +
                     Key("Space"),
                 {{10, 75, "einem Feuerball getötet."},
                  {10, 115, "Hans erhält 15 Erfahrungspunkte"},
                  {10, 125, "und 0 Taler."}},
                 15,
                 7}),
    CaseName());

// The hero gets something in each field that is checked for a reset, so that a field left
// untouched cannot pass by already holding its start value. With 1 life point left, the first hit
// that does damage kills him even through armour 1. The two Space keys then lead out of the fight.
TEST(FallenHero, StartsAgainOnTheStartFieldWithNothingAndNoTollFieldHasAnOwner) {
  const ReplayRun run = RunReplay(
      NewGame(ZentaurSeed) + SetHero("LifePoints", "1") + SetHero("Level", "4") +
      SetHero("Experience", "900") + SetHero("Gold", "500") + SetHero("BankBalance", "300") +
      SetHero("Weapon", "3") + SetHero("Armour", "1") + SetHero("TollBits", "5") +
      SetHero("FormulaBits", "3") + SetHero("HasHorse", "1") + Set("TollFields[1].Owner", "1") +
      Set("TollFields[3].Owner", "1") + Set("TollFields[6].Owner", "2") + OntoEncounterField() +
      Key("Space") + Key("Space"));
  ExpectOpponent(run, "Zentaur");
  EXPECT_TRUE(DrawnAt(run, 66, 15, " hat getroffen."));
  // Struck down by the first blow: no life points shown and no choice.
  for (const TraceText& line : TextLines(run)) EXPECT_FALSE(line.Text.starts_with("Hans`s LP"));
  EXPECT_TRUE(DrawnAt(run, 10, 115, "Hans ist im Kampf gefallen !"));
  const auto& state = run.State;
  EXPECT_EQ(state.at("FightWon"), "0");
  // The name is the one thing checked here that survives the fall; life points and level return to
  // the start values 40 and 1 rather than to 0.
  EXPECT_EQ(state.at("Players[1].Name"), "Hans");
  EXPECT_EQ(state.at("Players[1].LifePoints"), "40");
  EXPECT_EQ(state.at("Players[1].Level"), "1");
  EXPECT_EQ(state.at("Players[1].Experience"), "0");
  EXPECT_EQ(state.at("Players[1].Gold"), "0");
  EXPECT_EQ(state.at("Players[1].BankBalance"), "0");
  EXPECT_EQ(state.at("Players[1].Weapon"), "0");
  EXPECT_EQ(state.at("Players[1].Armour"), "0");
  EXPECT_EQ(state.at("Players[1].HasHorse"), "0");
  EXPECT_EQ(state.at("Players[1].TollBits"), "0");
  EXPECT_EQ(state.at("Players[1].FormulaBits"), "0");
  EXPECT_EQ(state.at("Players[1].X"), "361");
  EXPECT_EQ(state.at("Players[1].Y"), "116");
  EXPECT_EQ(state.at("Players[1].Picture"), "2");
  EXPECT_EQ(state.at("Players[1].Region"), "0");
  EXPECT_EQ(state.at("ShownPicture"), "2");
  // Goes over all nine fields because field 6 was given to owner 2: the fall frees the toll fields
  // of other owners too, not just the fallen hero's own 1 and 3.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(state.at("TollFields[" + std::to_string(k) + "].Owner"), "0") << "toll field " << k;
  }
}

// Three rounds of flight are scripted, but the second already succeeds, so the last pair of keys
// falls outside the rounds of the fight.
TEST(Flight, FailsOrSucceedsAndAFledHeroGetsNothing) {
  const ReplayRun run = RunReplay(NewGame(GnomSeed) + SetHero("Gold", "5") + OntoFightField() +
                                  Repeat(Round("F"), 3));
  ExpectOpponent(run, "Gnom");
  EXPECT_TRUE(DrawnAt(run, 10, 75, "Hans versucht zu fliehen..."));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "aber das Monster hält ihn auf."));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "und entkommt."));
  // The opening line is drawn anew for each round. Two of them mean one round for the failed
  // attempt and one for the successful one, with no third attack after the escape.
  EXPECT_EQ(TimesDrawn(run, "Ein(e) Gnom greift Hans an ..."), 2);
  EXPECT_TRUE(DrawnAt(run, 10, 115, "Hans erhält nichts !"));
  EXPECT_EQ(run.State.at("FightWon"), "0");
  EXPECT_EQ(run.State.at("Players[1].Experience"), "0");
  EXPECT_EQ(run.State.at("Players[1].Gold"), "5");
}

// SpellsReady 3 sets bits 0 and 1 but not the lightning bit 2, and 15 is 0x0F, which fills the two
// lower counters and leaves the fireball counter at 0. The hero therefore has spells, but none for
// a fight.
TEST(CombatSpell, NoneAtHandCostsTheRound) {
  // Geschwindigkeit, Magischer Schlaf, Teleportation and Heilung are no combat spells.
  const ReplayRun run = RunReplay(NewGame(GoblinSeed) + SetHero("SpellsReady", "3") +
                                  SetHero("SpellCharges", "15") + OntoFightField() + Round("Z"));
  ExpectOpponent(run, "Goblin");
  EXPECT_TRUE(DrawnAt(run, 10, 45, "Hans"));
  EXPECT_TRUE(DrawnAt(run, 42, 45, " hat keinen Kampfzauber !"));
  // The choice must not open at all, yet the round is spent: the monster attacks a second time.
  // The spells he does have remain as they were.
  EXPECT_EQ(TimesDrawn(run, "Welchen Zauberspruch ?"), 0);
  EXPECT_EQ(TimesDrawn(run, "Ein(e) Goblin greift Hans an ..."), 2);
  EXPECT_EQ(run.State.at("Players[1].SpellsReady"), "3");
  EXPECT_EQ(run.State.at("Players[1].SpellCharges"), "15");
}

// Choice is a piece of replay script, so a case can answer with keys or with a mouse click. The
// two After values state both stores in full, which also shows that the store of the other spell
// was left alone.
struct SpellUseCase {
  const char* Name;
  int SpellsReady, SpellCharges;
  std::string Choice;
  int SpellsReadyAfter, SpellChargesAfter;
  bool LightningOffered, FireballOffered;
};

class CombatSpellUse : public ::testing::TestWithParam<SpellUseCase> {};

// Lightning clears its bit, 7 to 3, and leaves the charges at 0x27; a fireball lowers the charges
// from 0x27 to 0x17 and leaves SpellsReady at 7. In the last case "B" names a spell that is not at
// hand, so the choice stays open until "F" takes one of three fireballs, 0x30 to 0x20.
TEST_P(CombatSpellUse, TakesItsOwnBitOrChargeOnly) {
  const SpellUseCase& c = GetParam();
  const ReplayRun run =
      RunReplay(NewGame(SkelettSeed) + SetHero("SpellsReady", std::to_string(c.SpellsReady)) +
                SetHero("SpellCharges", std::to_string(c.SpellCharges)) + OntoFightField() +
                Key("Z") + c.Choice);
  ExpectOpponent(run, "Skelett");
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Welchen Zauberspruch ?"));
  // Compared with a flag instead of expected outright, so that a spell the hero lacks must also be
  // missing from the list. Clicks in the cases use screen points: the row at dialog height 25
  // begins at 125 and is hit at 130.
  EXPECT_EQ(DrawnAt(run, 10, 25, "[B]litzstrahl"), c.LightningOffered);
  EXPECT_EQ(DrawnAt(run, 10, 35, "[F]euerball"), c.FireballOffered);
  EXPECT_EQ(run.State.at("Players[1].SpellsReady"), std::to_string(c.SpellsReadyAfter));
  EXPECT_EQ(run.State.at("Players[1].SpellCharges"), std::to_string(c.SpellChargesAfter));
}

// Charges: Teleportation in bits 0-1, Heilung in 2-3, Feuerball in 4-5; 0x27 holds 3, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Spells, CombatSpellUse,
    ::testing::Values(SpellUseCase{"LightningByKey", 7, 0x27, Key("b"), 3, 0x27, true, true},
                      SpellUseCase{"FireballByKey", 7, 0x27, Key("F"), 7, 0x17, true, true},
                      SpellUseCase{"LightningByClick", 4, 0, "click 250 130\n", 0, 0, true, false},
                      SpellUseCase{"FireballByClick", 4, 0x10, "click 250 140\n", 4, 0, true, true},
                      SpellUseCase{"OtherKeysAndASpellNotAtHandAreIgnored", 3, 0x30,
                                   Key("B") + Key("X") + Key("Up") + Key("Esc") + Key("F"), 3, 0x20,
                                   false, true}),
    CaseName());

// X is a screen coordinate; the test supplies the common height of 310. Answer is a text that only
// the matching action draws.
struct ButtonCase {
  const char* Name;
  int X;
  const char* Answer;
};

class FightButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(FightButton, StandsForItsKey) {
  const ButtonCase& c = GetParam();
  // SpellsReady is set to 0 so that the button for spells ends in the message of having none
  // instead of opening the choice.
  const ReplayRun run = RunReplay(NewGame(GoblinSeed) + SetHero("SpellsReady", "0") +
                                  OntoFightField() + "click " + std::to_string(c.X) + " 310\n");
  ExpectOpponent(run, "Goblin");
  EXPECT_EQ(TimesDrawn(run, c.Answer), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FightButton,
                         ::testing::Values(ButtonCase{"Five", 210, " hat getroffen..."},
                                           ButtonCase{"Six", 295, " hat keinen Kampfzauber !"},
                                           ButtonCase{"Eight", 360, "Hans versucht zu fliehen..."}),
                         CaseName());

// May share its name with the parameterised suite above, since that one is registered with its
// prefix, as Buttons/FightButton.
TEST(FightButton, SevenAndClicksBesideTheButtonsAndOtherKeysDoNothing) {
  // The clicks lie on button seven, beside button six (295 hits it, 300 does not), and above and
  // below button five, which is hit at height 310 but not at 285 or 321. Space is among the
  // ignored keys because it closes a round and is no answer to the choice.
  const std::string ignored = "click 320 310\nclick 300 310\nclick 230 285\nclick 230 321\n" +
                              Key("X") + Key("Up") + Key("A") + Key("Space");
  const ReplayRun run =
      RunReplay(NewGame(GoblinSeed) + OntoFightField() + ignored + "click 230 310\n");
  ExpectOpponent(run, "Goblin");
  size_t first = 0;
  size_t answered = 0;
  // Finds the stretch of the trace between the first ignored click and the one that counts. Index
  // 0 stands for "not found", which the two ASSERTs rule out before the stretch is searched.
  for (size_t i = 0; i < run.Trace.size(); ++i) {
    if (run.Trace[i].ends_with("click 320 310")) first = i;
    if (run.Trace[i].ends_with("click 230 310")) answered = i;
  }
  ASSERT_GT(first, 0u);
  ASSERT_GT(answered, first);
  // Nothing may be drawn while the ignored input comes in; a redrawn dialog would fail here even
  // if the fight itself had not moved on.
  for (size_t i = first; i < answered; ++i) {
    EXPECT_EQ(run.Trace[i].find(" text "), std::string::npos) << run.Trace[i];
  }
  EXPECT_EQ(TimesDrawn(run, " hat getroffen..."), 1);
}

// Only the last two numbers differ between the two expectations: 222, 305 at the start of the
// fight, then 275, 300, the very point of the click.
TEST(FightPointer, StartsOnButtonFiveAndThenWhereTheHeroLastClicked) {
  const std::string start = NewGame(GoblinSeed) + OntoFightField();
  const ReplayRun first = RunReplay(start);
  ExpectPointer(first, {204, 391, 278, 322, 222, 305});

  const ReplayRun next = RunReplay(start + "click 275 300\n" + Key("Space"));
  // Makes sure that a second round has begun, for only then has the pointer been set again after
  // the click.
  EXPECT_EQ(TimesDrawn(next, "Ein(e) Goblin greift Hans an ..."), 2);
  ExpectPointer(next, {204, 391, 278, 322, 275, 300});
}

// PicturesOff is set to 0 because the test reads picture loads from the trace. 21 is the scene of
// the first monster group and 2 the map the hero walks on. The scene must be loaded exactly once,
// and the last load of the map must come after it.
TEST(FightScene, IsShownBehindTheFightAndTheMapAgainAfterIt) {
  const ReplayRun run = RunReplay(NewGame(GoblinSeed) + Set("PicturesOff", "0") + OntoFightField() +
                                  Round("F") + Key("Space"));
  ExpectOpponent(run, "Goblin");
  const std::vector<size_t> scene = PictureLoads(run, 21);
  const std::vector<size_t> map = PictureLoads(run, 2);
  ASSERT_EQ(scene.size(), 1u);
  ASSERT_FALSE(map.empty());
  EXPECT_GT(map.back(), scene.front());
  // The scene is only shown: the hero's own Picture must keep naming his map, or he would come out
  // of the fight somewhere else.
  EXPECT_EQ(run.State.at("Players[1].Picture"), "2");
}

// The encounter monsters use scene 0. Sub-map 7, where the hero fought, may be loaded only before
// the scene; afterwards the start map 2 must follow, because his fall has already moved him there.
TEST(FightScene, AFallenHeroIsNotTakenBackToTheMapOfTheFight) {
  const ReplayRun run =
      RunReplay(NewGame(ZentaurSeed) + Set("PicturesOff", "0") + SetHero("LifePoints", "1") +
                OntoEncounterField() + Key("Space") + Key("Space"));
  ExpectOpponent(run, "Zentaur");
  const std::vector<size_t> scene = PictureLoads(run, 0);
  const std::vector<size_t> subMap = PictureLoads(run, 7);
  const std::vector<size_t> startMap = PictureLoads(run, 2);
  ASSERT_EQ(scene.size(), 1u);
  ASSERT_FALSE(subMap.empty());
  EXPECT_LT(subMap.back(), scene.front());
  ASSERT_FALSE(startMap.empty());
  EXPECT_GT(startMap.back(), scene.front());
}

}  // namespace
