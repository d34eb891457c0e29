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
  const char* Rule;
  Moment When;
  std::function<void(Watch&)> Break;
};

const Breach Breaches[] = {
    {"CurrentPlayer is one of the heroes in play", Moment::CommandPrompt,
     [](Watch&) { CurrentPlayer = 3; }},
    {"every hero stands on a field of his map", Moment::CommandPrompt,
     [](Watch&) { Players[2].X += 20; }},
    {"the game at the command prompt is one a slot file may hold", Moment::CommandPrompt,
     [](Watch&) { Players[1].Weapon = 11; }},
    {"LifePoints lie in 1..MaxLifePoints outside fights", Moment::CommandPrompt,
     [](Watch&) { Players[2].LifePoints = 41; }},
    {"LifePoints lie in 1..MaxLifePoints outside fights", Moment::CommandPrompt,
     [](Watch&) { Players[1].LifePoints = 0; }},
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
    {"a hero holds at most 3 spell charges in all", Moment::EveryInput,
     [](Watch&) { Players[1].SpellCharges = 0x0D; }},
    {"RestCount is at most 2", Moment::EveryInput, [](Watch&) { Players[2].RestCount = 3; }},
    {"the owner of toll field k holds bit k - 1 of his TollBits", Moment::EveryInput,
     [](Watch&) {
       TollFields[3].Owner = 2;
       Players[2].TollBits = 1 << 3;
     }},
    {"the owner of toll field k holds bit k - 1 of his TollBits", Moment::EveryInput,
     [](Watch&) { TollFields[1].Owner = 3; }},
    {"no toll bit is held by two heroes", Moment::EveryInput,
     [](Watch&) { Players[1].TollBits = Players[2].TollBits = 1 << 8; }},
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
  // A hero who fell starts again with nothing; that is no wrap.
  watch.Before[1].Gold = 60000;
  Players[1].Gold = 0;
  watch.SavedFiles = {FormatSaveFile(CaptureGame())};
  for (const Moment moment : {Moment::EveryInput, Moment::CommandPrompt, Moment::AfterSave}) {
    const monkey::Invariant* broken = BrokenInvariant(moment, watch);
    EXPECT_EQ(broken, nullptr) << broken->Rule;
  }
}

TEST(MonkeyInvariants, EachRuleIsBrokenByWhatItForbids) {
  for (const Breach& breach : Breaches) {
    SCOPED_TRACE(breach.Rule);
    StartTwoHeroes();
    Watch watch;
    watch.Before = Players;
    watch.BeforeKept = true;
    breach.Break(watch);
    const monkey::Invariant* broken = BrokenInvariant(breach.When, watch);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(std::string(broken->Rule), breach.Rule);
  }
}

TEST(MonkeyInvariants, NoWrapIsSeenAcrossALoad) {
  StartTwoHeroes();
  Watch watch;
  watch.Before = Players;
  watch.Before[1].Gold = 65000;
  Players[1].Gold = 12;
  watch.BeforeKept = false;
  EXPECT_EQ(BrokenInvariant(Moment::EveryInput, watch), nullptr);
}

}  // namespace
