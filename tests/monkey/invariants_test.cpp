// The monkey's rules: each one is broken by the state it forbids, and a game in order keeps all.
#include "frontends/monkey/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_state.h"
#include "saves/save_file_format.h"
#include "saves/stored_game.h"

namespace {

using monkey::BrokenInvariant;
using monkey::Moment;
using monkey::Watch;

// Two heroes at the start of a game, as the new-game questions leave them.
void StartTwoHeroes() {
  ResetGameState();
  PlayerCount = 2;
  CurrentPlayer = 1;
  Players[1].Name = "Anna";
  Players[1].Race = 1;
  Players[2].Name = "Bert";
  Players[2].Race = 4;
  InitHero(1);
  InitHero(2);
}

struct Breach {
  const char* Report;  // what the monkey reports
  Moment When;
  std::function<void(Watch&)> Break;
};

const std::string AtThePrompt =
    "the game at the command prompt keeps every limit of a saved game: ";
const std::string Throughout = "the rules between a game's values hold throughout play: ";

// The limits themselves are tested with the loader; here, that the monkey looks at them at the
// prompt and at the lasting ones after every input, and names the limit broken.
const Breach Breaches[] = {
    {"CurrentPlayer is at most PlayerCount", Moment::CommandPrompt,
     [](Watch&) { CurrentPlayer = 3; }},
    {"PlayerCount lies in 1..4", Moment::CommandPrompt, [](Watch&) { PlayerCount = 5; }},
    {"Players[2]: he stands where a walk can leave him on his map", Moment::CommandPrompt,
     [](Watch&) { Players[2].X += 20; }},
    {"Players[1].Weapon lies in 0..10", Moment::CommandPrompt,
     [](Watch&) { Players[1].Weapon = 11; }},
    {"Players[2]: LifePoints are at most MaxLifePoints", Moment::CommandPrompt,
     [](Watch&) { Players[2].LifePoints = 41; }},
    {"Players[1].LifePoints lies in 1..32767", Moment::CommandPrompt,
     [](Watch&) { Players[1].LifePoints = 0; }},
    {"Players[2].RestCount lies in 0..2", Moment::CommandPrompt,
     [](Watch&) { Players[2].RestCount = 3; }},
    {"Players[1].SpellCharges hold at most 3 charges in all", Moment::EveryInput,
     [](Watch&) { Players[1].SpellCharges = 0x0D; }},
    {"TollFields[3].Owner holds bit 2 of his TollBits", Moment::EveryInput,
     [](Watch&) {
       TollFields[3].Owner = 2;
       Players[2].TollBits = 1 << 3;
     }},
    {"no two heroes hold bit 8 of TollBits", Moment::EveryInput,
     [](Watch&) { Players[1].TollBits = Players[2].TollBits = 1 << 8; }},
    {"PlayerCount lies in 1..4", Moment::EveryInput, [](Watch&) { PlayerCount = 5; }},
    {"Gold and Experience never wrap round", Moment::EveryInput,
     [](Watch& watch) {
       watch.Before[2].Gold = 65530;
       Players[2].Gold = 10;
     }},
    {"Gold and Experience never wrap round", Moment::EveryInput,
     [](Watch& watch) {
       watch.Before[1].Experience = 65000;
       Players[1].Experience = 400;
     }},
    {"every saved slot loads back to the game that was saved", Moment::AfterSave,
     [](Watch& watch) {
       watch.SavedFiles = {FormatSaveFile(CaptureGame()), "not a game"};
     }},
    {"every saved slot loads back to the game that was saved", Moment::AfterSave,
     [](Watch& watch) {
       watch.SavedFiles = {FormatSaveFile(CaptureGame())};
       Players[1].Gold = 7;
     }},
};

TEST(MonkeyInvariants, AGameInOrderKeepsEveryRule) {
  StartTwoHeroes();
  Players[1].Gold = 65535;
  Players[2].TollBits = 1 << 4;
  TollFields[5].Owner = 2;
  Watch watch;
  watch.AtCommandPrompt = true;
  watch.Before = Players;
  watch.BeforeKept = true;
  watch.SavedFiles = {FormatSaveFile(CaptureGame())};
  for (const Moment moment : {Moment::EveryInput, Moment::CommandPrompt, Moment::AfterSave}) {
    EXPECT_EQ(BrokenInvariant(moment, watch), "");
  }
}

TEST(MonkeyInvariants, EachRuleIsBrokenByWhatItForbids) {
  for (const Breach& breach : Breaches) {
    SCOPED_TRACE(breach.Report);
    StartTwoHeroes();
    Watch watch;
    watch.Before = Players;
    watch.BeforeKept = true;
    breach.Break(watch);
    const std::string broken = BrokenInvariant(breach.When, watch);
    EXPECT_TRUE(broken == breach.Report || broken == AtThePrompt + breach.Report ||
                broken == Throughout + breach.Report)
        << broken;
  }
}

// Losing everything is a loss, however much it was: a duel's loser with 40,000 Taler, a hero who
// fell with 60,000 experience points.
TEST(MonkeyInvariants, ALossOfEverythingIsNoWrap) {
  StartTwoHeroes();
  Watch watch;
  watch.Before = Players;
  watch.BeforeKept = true;
  // Anna keeps her level and experience: she has not started again, she lost a duel.
  Players[1].Level = watch.Before[1].Level = 3;
  Players[1].Experience = watch.Before[1].Experience = 500;
  watch.Before[1].Gold = 40000;
  Players[1].Gold = 0;
  watch.Before[2].Experience = 60000;
  watch.Before[2].Gold = 32768;
  EXPECT_EQ(BrokenInvariant(Moment::EveryInput, watch), "");
}

TEST(MonkeyInvariants, NoWrapIsSeenAcrossALoad) {
  StartTwoHeroes();
  Watch watch;
  watch.Before = Players;
  watch.Before[1].Gold = 65000;
  Players[1].Gold = 12;
  watch.BeforeKept = false;
  EXPECT_EQ(BrokenInvariant(Moment::EveryInput, watch), "");
}

}  // namespace
