// Duels between heroes played through the replay front end: the meeting, flight, the rounds, the
// ends and spoils, the undecided duel, and when heroes meet at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/duel_scripts.h"
#include "platform/display.h"
#include "screen/dialogs.h"
#include "support/case_name.h"
#include "support/fight_scripts.h"
#include "support/in_process_replay.h"
#include "support/replay_harness.h"

namespace {

using namespace duel_script;
using fight_script::PictureLoads;

// With this seed Anna's first blow, if it hits, has a die of 5 and Bert's first blow misses at a
// HitChance of 80 (his race's start value).
constexpr int Seed = 1;

constexpr const char* AnnaAttacks = "Anna greift Bert an ...";
constexpr const char* BertAttacks = "Bert greift Anna an ...";
constexpr const char* Undecided = "Keiner kann den anderen verwunden.";

int Rounds(const ReplayRun& run) {
  return TimesDrawn(run, AnnaAttacks) + TimesDrawn(run, BertAttacks);
}

int Pauses(const ReplayRun& run, int milliseconds) {
  int pauses = 0;
  for (const std::string& line : run.Trace) {
    if (line.ends_with(" delay " + std::to_string(milliseconds))) ++pauses;
  }
  return pauses;
}

// Where the last trace line that ends so stands; -1 when there is none.
long LastLine(const ReplayRun& run, const std::string& tail) {
  for (size_t i = run.Trace.size(); i-- > 0;) {
    if (run.Trace[i].ends_with(tail)) return static_cast<long>(i);
  }
  return -1;
}

std::string Number(const ReplayRun& run, int p, const std::string& field) {
  return run.State.at("Players[" + std::to_string(p) + "]." + field);
}

TEST(DuelMeeting, NamesBothHeroesTheChoiceAndTheOthersUnsignedGold) {
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed, {}, {.Gold = 65535}));
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Anna trifft Bert", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 25, "[K]ampf", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 35, "[F]lucht", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 65, "Bert besitzt 65535 T.", 0));
  // The run ends while the meeting waits for the choice.
  ExpectPointer(run, {204, 391, 278, 322, 298, 305});
}

TEST(DuelMeeting, ThePointerWaitsWhereTheLastClickWas) {
  // Button 7 means nothing at the meeting, but the pointer stays where it was clicked.
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed, {}, {}) + "click 330 300\n");
  EXPECT_EQ(TimesDrawn(run, "Anna trifft Bert"), 1);
  EXPECT_EQ(Rounds(run), 0);
  ExpectPointer(run, {204, 391, 278, 322, 330, 300});
}

// Every character cell of the text, drawn at (x, y) of the open window, lies inside the frame and
// shows the window's grey around the glyph's black, as only a cell drawn in full does.
void ExpectInsideTheWindow(const std::string& text, int x, int y) {
  constexpr int FrameInside = 396;  // the wide window's frame is 3 pixels wide round x 399
  const pc::Page& screen = pc::Display().Pages[pc::Display().VisualPage];
  EXPECT_LE(x + 8 * static_cast<int>(text.size()) - 1, FrameInside) << text;
  for (size_t k = 0; k < text.size(); ++k) {
    bool grey = false, black = false;
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const int sx = DialogLeft + x + 8 * static_cast<int>(k) + dx;
        const uint8_t colour = screen[(DialogTop + y + dy) * pc::ScreenWidth + sx];
        grey = grey || colour == 7;
        black = black || colour == 0;
      }
    }
    EXPECT_TRUE(grey && (black || text[k] == ' ')) << text << ", character " << k;
  }
}

TEST(DuelMeeting, TwoLongNamesAndAFullPurseFitTheWindow) {
  // Over a black screen: a cell outside the window would show no grey.
  walk_test::PlayInProcess(MeetOnTheSpot(
      {.Seed = Seed, .Names = {"Anna", "Bert"}, .Fighters = {{}, {.Gold = 65535}}},
      Set("Players[1].Name", "Brunhildegar") + Set("Players[2].Name", "Siegfriedolf")));
  ExpectInsideTheWindow("Brunhildegar trifft Siegfriedolf", 10, 5);
  ExpectInsideTheWindow("[K]ampf", 10, 25);
  ExpectInsideTheWindow("[F]lucht", 10, 35);
  ExpectInsideTheWindow("Siegfriedolf besitzt 65535 T.", 10, 65);
}

struct ChoiceCase {
  const char* Name;
  std::string Input;
  bool Flees;
};

class DuelChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Bert, with 1 life point, loses after the first round of a fight.
TEST_P(DuelChoice, FleesOrFightsAndIgnoresEverythingElse) {
  const ChoiceCase& c = GetParam();
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed, {.Gold = 10}, {.LifePoints = 1, .Gold = 20}) +
                                  c.Input + Key("Space"));
  EXPECT_EQ(DrawnAt(run, 10, 135, "Anna flieht ...", 0), c.Flees);
  EXPECT_EQ(Pauses(run, 2000), c.Flees ? 1 : 0);
  EXPECT_EQ(Rounds(run), c.Flees ? 0 : 1);
  EXPECT_EQ(Number(run, 1, "Gold"), c.Flees ? "10" : "30");
  EXPECT_EQ(Number(run, 2, "Gold"), c.Flees ? "20" : "0");
  EXPECT_EQ(Number(run, 1, "LifePoints"), "30");
  // The walk goes on to its end and the turn is Anna's again.
  EXPECT_EQ(run.State.at("MessageText"), "Anna ist an der Reihe.");
}

// Left is the extended key 75, the code of "K"; 70 is the code of "F".
INSTANTIATE_TEST_SUITE_P(
    Inputs, DuelChoice,
    ::testing::Values(ChoiceCase{"UpperF", Key("F"), true}, ChoiceCase{"LowerF", Key("f"), true},
                      ChoiceCase{"ButtonEight", "click 370 305\n", true},
                      ChoiceCase{"UpperK", Key("K"), false}, ChoiceCase{"LowerK", Key("k"), false},
                      ChoiceCase{"ButtonFive", "click 220 305\n", false},
                      ChoiceCase{"ExtendedKeyOfTheCodeOfKThenF", Key("Left") + Key("f"), true},
                      ChoiceCase{"ExtendedKeyOfTheCodeOfFThenK", Key("ext 70") + Key("k"), false},
                      ChoiceCase{"OtherKeysAndButtonsThenF",
                                 Key("Z") + Key("H") + Key("x") + Key("Enter") + Key("Esc") +
                                     "click 275 305\nclick 330 305\nclick 250 250\n" + Key("f"),
                                 true}),
    CaseName());

struct PortraitCase {
  const char* Name;
  std::string Choice;
};

class DuelPortrait : public ::testing::TestWithParam<PortraitCase> {};

// Without the map shown again the hero's Picture would stay the portrait, and his next turn would
// show it as his map.
TEST_P(DuelPortrait, IsShownBehindTheDuelAndTheMapAgainAfterIt) {
  const ReplayRun run = RunReplay(
      MeetOnTheSpot({.Seed = Seed, .Names = {"Anna", "Bert"}, .Fighters = {{}, {.LifePoints = 1}}},
                    Set("PicturesOff", "0") + SetPlayer(1, "PortraitPicture", "13")) +
      GetParam().Choice);
  const long walk = LastLine(run, "\"Anna darf 1 Schritte gehen.\"");
  const long portrait = LastLine(run, " picture 13");
  const long meeting = LastLine(run, "\"Anna trifft Bert\"");
  ASSERT_GE(walk, 0);
  EXPECT_GT(portrait, walk);
  EXPECT_GT(meeting, portrait);
  EXPECT_GT(LastLine(run, " picture 2"), meeting);
  EXPECT_EQ(Number(run, 1, "Picture"), "2");
  EXPECT_EQ(run.State.at("ShownPicture"), "2");
}

INSTANTIATE_TEST_SUITE_P(Ends, DuelPortrait,
                         ::testing::Values(PortraitCase{"Flight", Key("F")},
                                           PortraitCase{"Fight", FightToTheEnd()}),
                         CaseName());

struct Drawn {
  int X, Y;
  std::string Text;
};

// What a duel left: the heroes' life points, experience and Taler.
struct Outcome {
  int AnnaLifePoints, BertLifePoints;
  int AnnaExperience, BertExperience;
  int AnnaGold, BertGold;
};

struct EndCase {
  const char* Name;
  Fighter Anna, Bert;
  int Rounds;
  std::vector<Drawn> Lines;
  Outcome After;
};

class DuelEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(DuelEnd, LeavesTheLoserWithOneLifePointAndPaysTheWinner) {
  const EndCase& c = GetParam();
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed, c.Anna, c.Bert) + FightToTheEnd());
  EXPECT_EQ(Rounds(run), c.Rounds);
  EXPECT_EQ(Pauses(run, 1500), c.Rounds);
  for (const Drawn& line : c.Lines) {
    EXPECT_TRUE(DrawnAt(run, line.X, line.Y, line.Text, 0)) << line.Text;
  }
  EXPECT_FALSE(FindText(run, Undecided));
  const Outcome& after = c.After;
  EXPECT_EQ(Number(run, 1, "LifePoints"), std::to_string(after.AnnaLifePoints));
  EXPECT_EQ(Number(run, 2, "LifePoints"), std::to_string(after.BertLifePoints));
  EXPECT_EQ(Number(run, 1, "Experience"), std::to_string(after.AnnaExperience));
  EXPECT_EQ(Number(run, 2, "Experience"), std::to_string(after.BertExperience));
  EXPECT_EQ(Number(run, 1, "Gold"), std::to_string(after.AnnaGold));
  EXPECT_EQ(Number(run, 2, "Gold"), std::to_string(after.BertGold));
  EXPECT_EQ(run.State.at("MessageText"), "Anna ist an der Reihe.");
}

const std::vector<Drawn> BertLoses(int experience, int taler) {
  return {{10, 115, "Bert ist schwer verwundet !"},
          {10, 125, "Anna erhält " + std::to_string(experience) + " Erfahrungspunkte."},
          {10, 135, "und " + std::to_string(taler) + " Taler."}};
}

const std::vector<Drawn> AnnaLoses(int experience, int taler) {
  return {{10, 115, "Anna ist schwer verwundet !"},
          {10, 125, "Bert erhält " + std::to_string(experience) + " Erfahrungspunkte."},
          {10, 135, "und " + std::to_string(taler) + " Taler."}};
}

std::vector<Drawn> With(std::vector<Drawn> lines, const std::vector<Drawn>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DuelEnd,
    ::testing::Values(
        // Neither could ever wound the other, yet Bert is down to 1 and loses after the round.
        EndCase{"ChallengedWithOneLifePointLosesAfterTheFirstRound",
                {.HitChance = 0, .Gold = 10, .Experience = 5},
                {.LifePoints = 1, .HitChance = 0, .Gold = 70},
                1,
                With({{10, 75, "Anna"}, {42, 75, " hat nicht getroffen !"}}, BertLoses(1, 70)),
                {30, 1, 6, 0, 80, 0}},
        EndCase{"CurrentHeroWithOneLifePointLosesAfterTheSecondRound",
                {.LifePoints = 1, .HitChance = 0, .Gold = 40},
                {.HitChance = 0, .Gold = 3, .Experience = 100},
                2,
                With({{10, 5, BertAttacks}}, AnnaLoses(1, 40)),
                {1, 30, 0, 101, 0, 43}},
        EndCase{
            "CurrentHeroWithOneLifePointWinsByParalysingFirst",
            {.LifePoints = 1, .SpellsReady = 4},
            {.LifePoints = 7, .Gold = 9},
            1,
            With({{10, 65, "Anna hat seinen Gegner mit"}, {10, 75, "einem Blitzstrahl gelähmt."}},
                 BertLoses(7, 9)),
            {1, 1, 7, 0, 9, 0}},
        // A bare hand and the die of 5: Bert's 6 life points leave him 1.
        EndCase{"BlowLeavingExactlyOne",
                {.Gold = 1},
                {.LifePoints = 6, .Gold = 2},
                1,
                With({{42, 75, " hat getroffen..."},
                      {10, 85, "Anna`s Gegner verliert 5 Lebenspunkt(e)."}},
                     BertLoses(6, 2)),
                {30, 1, 6, 0, 3, 0}},
        EndCase{"BlowOfExactlyTheLifePointsLeftKnocksOut",
                {},
                {.LifePoints = 5},
                1,
                With({{10, 85, "und schlug seinen Gegner k.o."}}, BertLoses(5, 0)),
                {30, 1, 5, 0, 0, 0}},
        // The Mag. Schwert's 12 and the die of 5, less Bert's Mag. Rüstung and Mag. Schild (7);
        // Bert misses, and Anna with 1 life point loses after the second round.
        EndCase{"TheDefendersArmourAndShieldTakenOff",
                {.LifePoints = 1, .Weapon = 10, .Gold = 0},
                {.LifePoints = 40, .HitChance = 0, .Armour = 4, .Shield = 3, .Gold = 8},
                2,
                With({{10, 85, "Anna`s Gegner verliert 10 Lebenspunkt(e)."}}, AnnaLoses(1, 0)),
                {1, 30, 0, 1, 0, 8}},
        // Only a replay's set makes such a hero; he must not be worth a wrapped 65535.
        EndCase{"ALoserWhoStartedBelowOneIsWorthNothing",
                {.Experience = 20},
                {.LifePoints = -3, .Gold = 4},
                1,
                With({{10, 85, "und schlug seinen Gegner k.o."}}, BertLoses(0, 4)),
                {30, 1, 20, 0, 4, 0}},
        EndCase{"SpoilsStopAtTheTop",
                {.Gold = 65500, .Experience = 65530},
                {.LifePoints = 5, .Gold = 100},
                1,
                BertLoses(5, 100),
                {30, 1, 65535, 0, 65535, 0}}),
    CaseName());

struct MeansCase {
  const char* Name;
  int SpellsReady, SpellCharges;
  Drawn Finish;
  int SpellsReadyAfter, SpellChargesAfter;
};

class DuelMeans : public ::testing::TestWithParam<MeansCase> {};

// Bert's 5 life points fall to a Blitzstrahl of 7, a Feuerball of 3 and the Mag. Schwert alike.
TEST_P(DuelMeans, BlitzstrahlBeforeFeuerballBeforeTheWeaponEachSpendingOnlyItsOwn) {
  const MeansCase& c = GetParam();
  const ReplayRun run = RunReplay(
      AnnaMeetsBert(Seed,
                    {.Weapon = 10, .SpellsReady = c.SpellsReady, .SpellCharges = c.SpellCharges},
                    {.LifePoints = 5}) +
      FightToTheEnd());
  EXPECT_EQ(Rounds(run), 1);
  EXPECT_TRUE(DrawnAt(run, c.Finish.X, c.Finish.Y, c.Finish.Text, 0));
  EXPECT_TRUE(DrawnAt(run, 10, 115, "Bert ist schwer verwundet !", 0));
  EXPECT_EQ(Number(run, 1, "SpellsReady"), std::to_string(c.SpellsReadyAfter));
  EXPECT_EQ(Number(run, 1, "SpellCharges"), std::to_string(c.SpellChargesAfter));
}

const Drawn Lightning{10, 75, "einem Blitzstrahl gelähmt."};
const Drawn Fireball{10, 75, "einem Feuerball gelähmt."};
const Drawn KnockOut{10, 85, "und schlug seinen Gegner k.o."};

// SpellCharges: Teleportation in bits 0-1, Heilung in 2-3, Feuerball in 4-5.
INSTANTIATE_TEST_SUITE_P(
    Means, DuelMeans,
    ::testing::Values(MeansCase{"AllRaceSpellsAndEveryCharge", 7, 0x3F, Lightning, 3, 0x3F},
                      MeansCase{"BlitzstrahlAndOneFeuerball", 4, 0x10, Lightning, 0, 0x10},
                      MeansCase{"OtherRaceSpellsAndEveryCharge", 3, 0x3F, Fireball, 3, 0x2F},
                      MeansCase{"OneFeuerballAmongOtherCharges", 0, 0x1A, Fireball, 0, 0x0A},
                      MeansCase{"OnlyOtherCharges", 3, 0x0F, KnockOut, 3, 0x0F}),
    CaseName());

struct SpellCase {
  const char* Name;
  int SpellsReady, SpellCharges, Level, BertLifePoints;
  const char* FirstLine;
  const char* SecondLine;
  int BertLifePointsAfter;
  const char* Loser;
};

class DuelSpell : public ::testing::TestWithParam<SpellCase> {};

// Anna with 1 life point loses after the second round unless her spell ends the duel first; Bert
// never hits.
TEST_P(DuelSpell, ParalysesOrTakesItsDamageOff) {
  const SpellCase& c = GetParam();
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed,
                                                {.LifePoints = 1,
                                                 .SpellsReady = c.SpellsReady,
                                                 .SpellCharges = c.SpellCharges,
                                                 .Level = c.Level},
                                                {.LifePoints = c.BertLifePoints, .HitChance = 0}) +
                                  FightToTheEnd());
  EXPECT_TRUE(DrawnAt(run, 10, 65, c.FirstLine, 0));
  EXPECT_TRUE(DrawnAt(run, 10, 75, c.SecondLine, 0));
  EXPECT_EQ(Number(run, 2, "LifePoints"), std::to_string(c.BertLifePointsAfter));
  EXPECT_TRUE(DrawnAt(run, 10, 115, std::string(c.Loser) + " ist schwer verwundet !", 0));
}

constexpr const char* Paralysed = "Anna hat seinen Gegner mit";
constexpr const char* Wounded = "Anna`s Gegner verliert durch einen";

// A Feuerball of level 2 does 6: it paralyses up to 13 life points, whose half is 6. A Blitzstrahl
// of level 1 does 7: it paralyses up to 7, and from 8 it may leave the 1 that ends the duel.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, DuelSpell,
    ::testing::Values(SpellCase{"FeuerballOnTwelve", 0, 0x10, 2, 12, Paralysed,
                                "einem Feuerball gelähmt.", 1, "Bert"},
                      SpellCase{"FeuerballOnThirteen", 0, 0x10, 2, 13, Paralysed,
                                "einem Feuerball gelähmt.", 1, "Bert"},
                      SpellCase{"FeuerballOnFourteen", 0, 0x10, 2, 14, Wounded,
                                "Feuerball 6 Lebenspunkte", 8, "Anna"},
                      SpellCase{"FeuerballOfLevelFiveOnThirty", 0, 0x10, 5, 30, Paralysed,
                                "einem Feuerball gelähmt.", 1, "Bert"},
                      SpellCase{"FeuerballOfLevelFiveOnThirtyTwo", 0, 0x10, 5, 32, Wounded,
                                "Feuerball 15 Lebenspunkte", 17, "Anna"},
                      SpellCase{"BlitzstrahlOnSeven", 4, 0, 1, 7, Paralysed,
                                "einem Blitzstrahl gelähmt.", 1, "Bert"},
                      SpellCase{"BlitzstrahlOnEightLeavesOne", 4, 0, 1, 8, Wounded,
                                "Blitzstrahl 7 Lebenspunkte", 1, "Bert"},
                      SpellCase{"BlitzstrahlOnNine", 4, 0, 1, 9, Wounded,
                                "Blitzstrahl 7 Lebenspunkte", 2, "Anna"}),
    CaseName());

struct UndecidedCase {
  const char* Name;
  Fighter Anna, Bert;
  int Rounds;
  Fighter AnnaAfter, BertAfter;  // the values Equip sets
};

class UndecidedDuel : public ::testing::TestWithParam<UndecidedCase> {};

TEST_P(UndecidedDuel, EndsWithNothingChangedButTheSpentSpells) {
  const UndecidedCase& c = GetParam();
  const ReplayRun run = RunReplay(AnnaMeetsBert(Seed, c.Anna, c.Bert) + FightToTheEnd());
  EXPECT_EQ(Rounds(run), c.Rounds);
  EXPECT_TRUE(DrawnAt(run, 10, 115, Undecided, 0));
  EXPECT_EQ(TimesDrawn(run, Undecided), 1);
  EXPECT_FALSE(FindText(run, "Anna ist schwer verwundet !"));
  EXPECT_FALSE(FindText(run, "Bert ist schwer verwundet !"));
  // Run again to the wait at the end: the undecided duel waits for a key or a click like any.
  const ReplayRun waiting = RunReplay(AnnaMeetsBert(Seed, c.Anna, c.Bert) + Key("K"));
  EXPECT_NE(waiting.State.at("MessageText"), "Anna ist an der Reihe.");
  EXPECT_EQ(run.State.at("MessageText"), "Anna ist an der Reihe.");
  const auto expect = [&](int p, const Fighter& f) {
    EXPECT_EQ(Number(run, p, "LifePoints"), std::to_string(f.LifePoints)) << p;
    EXPECT_EQ(Number(run, p, "SpellsReady"), std::to_string(f.SpellsReady)) << p;
    EXPECT_EQ(Number(run, p, "SpellCharges"), std::to_string(f.SpellCharges)) << p;
    EXPECT_EQ(Number(run, p, "Gold"), std::to_string(f.Gold)) << p;
    EXPECT_EQ(Number(run, p, "Experience"), std::to_string(f.Experience)) << p;
  };
  expect(1, c.AnnaAfter);
  expect(2, c.BertAfter);
}

// Anna's Mag. Rüstung and Eisenschild (defence 6) and Bert's Mag. Rüstung and Mag. Schild (7): bare
// hands do 6 at best.
constexpr Fighter AnnaArmoured{.Armour = 4, .Shield = 2, .Gold = 12, .Experience = 3};
constexpr Fighter BertArmoured{.LifePoints = 100, .Armour = 4, .Shield = 3, .Gold = 50};

constexpr Fighter WithSpells(Fighter f, int spellsReady, int spellCharges) {
  f.SpellsReady = spellsReady;
  f.SpellCharges = spellCharges;
  return f;
}

constexpr Fighter WithLifePoints(Fighter f, int lifePoints) {
  f.LifePoints = lifePoints;
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Stalemates, UndecidedDuel,
    ::testing::Values(
        UndecidedCase{"AtOnce", AnnaArmoured, BertArmoured, 0, AnnaArmoured, BertArmoured},
        UndecidedCase{"WhenNeitherEverHits",
                      {.HitChance = 0, .Weapon = 10},
                      {.HitChance = 0, .Weapon = 10},
                      0,
                      {.HitChance = 0, .Weapon = 10},
                      {.HitChance = 0, .Weapon = 10}},
        // Blitzstrahl 7 and Feuerball 3 take Bert from 100 to 90 in rounds 1 and 3; then neither
        // has anything left, and Bert's round would change nothing.
        UndecidedCase{"OnceTheSpellsAreSpent", WithSpells(AnnaArmoured, 7, 0x1A), BertArmoured, 3,
                      WithSpells(AnnaArmoured, 3, 0x0A), WithLifePoints(BertArmoured, 90)}),
    CaseName());

TEST(UndecidedDuel, NotWhileOneCanStillWound) {
  // A Messer does 1 + 6 = 7 at best against Bert's defence of 7: it cannot wound him...
  const ReplayRun blunt = RunReplay(
      AnnaMeetsBert(Seed, {.Weapon = 1, .Armour = 4, .Shield = 3}, {.Armour = 4, .Shield = 3}) +
      FightToTheEnd());
  EXPECT_TRUE(FindText(blunt, Undecided));
  // ...a Kurzschwert's 2 + 6 can, so the duel is fought out.
  const ReplayRun sharp = RunReplay(
      AnnaMeetsBert(Seed, {.Weapon = 2, .Armour = 4, .Shield = 3}, {.Armour = 4, .Shield = 3}) +
      FightToTheEnd());
  EXPECT_FALSE(FindText(sharp, Undecided));
  EXPECT_TRUE(FindText(sharp, "Anna ist schwer verwundet !") ||
              FindText(sharp, "Bert ist schwer verwundet !"));
}

TEST(LongDuel, IsFoughtOutHoweverLongItRuns) {
  // Anna's Kurzschwert wounds Bert through his Mag. Rüstung and Mag. Schild only with a 6 of the
  // die, by 1 life point, and Bert's bare hands never wound her: hundreds of rounds of 1.5 s each,
  // more than ten minutes without a look at the keyboard.
  const ReplayRun run =
      RunReplay(AnnaMeetsBert(Seed, {.HitChance = 90, .Weapon = 2, .Armour = 4, .Shield = 3},
                              {.LifePoints = 40, .HitChance = 90, .Armour = 4, .Shield = 3}) +
                FightToTheEnd());
  EXPECT_EQ(run.ExitCode, 0) << run.Trace.back();
  EXPECT_GT(Pauses(run, 1500), 400);
  EXPECT_TRUE(DrawnAt(run, 10, 115, "Bert ist schwer verwundet !", 0));
  EXPECT_EQ(run.State.at("MessageText"), "Anna ist an der Reihe.");
}

TEST(DuelsOnTheSpot, OneWithEachHeroThereInPlayerOrder) {
  // Bert walks onto Anna and Cora; he flees from Anna and knocks out Cora.
  const ReplayRun run = RunReplay(
      MeetOnTheSpot({.Seed = Seed,
                     .Names = {"Anna", "Bert", "Cora"},
                     .Fighters = {{}, {.Gold = 5}, {.LifePoints = 1, .HitChance = 0, .Gold = 7}},
                     .Walker = 2,
                     .Waiting = {1, 3}}) +
      Key("F") + FightToTheEnd());
  const std::optional<TraceText> first = FindText(run, "Bert trifft Anna");
  const std::optional<TraceText> second = FindText(run, "Bert trifft Cora");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(TimesDrawn(run, "Bert trifft Anna"), 1);
  EXPECT_EQ(TimesDrawn(run, "Bert trifft Cora"), 1);
  const std::optional<TraceText> flight = FindText(run, "Bert flieht ...");
  ASSERT_TRUE(flight);
  EXPECT_LT(first->Time, flight->Time);
  EXPECT_LE(flight->Time + 2000, second->Time);
  EXPECT_TRUE(DrawnAt(run, 10, 115, "Cora ist schwer verwundet !", 0));
  EXPECT_EQ(Number(run, 2, "Gold"), "12");
  EXPECT_EQ(Number(run, 3, "Gold"), "0");
  EXPECT_EQ(Number(run, 1, "Gold"), "0");
  EXPECT_EQ(run.State.at("MessageText"), "Bert ist an der Reihe.");
}

TEST(DuelsOnTheSpot, NoneInTheFirstRound) {
  const Meeting meeting{.Seed = Seed, .Names = {"Anna", "Bert"}, .Fighters = {{}, {}}};
  const ReplayRun firstRound = RunReplay(MeetOnTheSpot(meeting, Set("FirstRound", "1")));
  EXPECT_FALSE(FindText(firstRound, "Anna trifft Bert"));
  EXPECT_EQ(firstRound.State.at("MessageText"), "Anna ist an der Reihe.");
  EXPECT_EQ(Number(firstRound, 1, "X"), Number(firstRound, 2, "X"));
  const ReplayRun later = RunReplay(MeetOnTheSpot(meeting));
  EXPECT_TRUE(FindText(later, "Anna trifft Bert"));
}

}  // namespace
