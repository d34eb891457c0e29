// The load command through the replay: the list of slots, what a load brings back, the load at
// the start, and damaged files refused without touching the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "save_file_examples.h"
#include "saves_test_support.h"
#include "support/replay_harness.h"

namespace {

namespace fs = std::filesystem;

using saves_test::EvaAndUdoPlay;
using saves_test::FileOf;
using saves_test::Fixture;
using saves_test::HansLines;
using saves_test::Story;
using saves_test::Tells;
using saves_test::Told;
using saves_test::WriteFile;

// The line a turn of Eva's opens with in the story. The tests look for it after the load question
// as well, which shows that Esc or a refused file hands the turn back to the same hero.
const char EvasTurn[] = "Eva ist an der Reihe.";
const char Refused[] = "Spielstand fehlerhaft.";

// Cuts the bytes at CR LF and drops the line ends, so "2\r\n9\r\n" gives "2" and "9" and no bytes
// give no lines. The last line must end in CR LF too.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    // Steps over both bytes of the line end. After the last line this equals the size, so the loop
    // stops without adding an empty line.
    start = end + 2;
  }
  return lines;
}

// The state dump's name of every line of a slot file, in file order.
std::vector<std::string> NamesOfTheLines(int playerCount) {
  std::vector<std::string> names;
  for (int k = 1; k <= 9; ++k) {
    for (const char* field : {"Map", "Field", "GuardLevel", "Owner"}) {
      names.push_back("TollFields[" + std::to_string(k) + "]." + field);
    }
  }
  for (const char* name :
       {"PlayerCount", "CurrentPlayer", "HasCast", "GameOver", "HasWalked", "PicturesOff"}) {
    names.push_back(name);
  }
  for (int p = 1; p <= playerCount; ++p) {
    for (const char* field : {"Name",
                              "Race",
                              "LifePoints",
                              "MaxLifePoints",
                              "Level",
                              "Weapon",
                              "Armour",
                              "Shield",
                              "HitChance",
                              "Spare2",
                              "Experience",
                              "Gold",
                              "SpellCharges",
                              "Spare1",
                              "SpellsReady",
                              "SpellsKnown",
                              "HasHorse",
                              "Speed",
                              "X",
                              "Y",
                              "Picture",
                              "Region",
                              "BankBalance",
                              "FormulaBits",
                              "TollBits",
                              "RestCount",
                              "PortraitPicture"}) {
      names.push_back("Players[" + std::to_string(p) + "]." + field);
    }
  }
  return names;
}

TEST(LoadCommand, ListsTheSlotFilesFoundEachOnceSorted) {
  struct Case {
    std::vector<std::string> Files;  // made in this order
    const char* Prompt;
  };
  // In the last case "a.sav" and "A.sav" both stand for slot A, which is listed once. "F.sav" lies
  // past the last slot E, and "notes.sav" is not named by a single letter. E is made before A, yet
  // A comes first in the list.
  const Case cases[] = {
      {{}, "Welches Spiel laden ? [ESC]"},
      {{"A.sav", "C.sav", "B.sav"}, "Welches Spiel laden ? A B C [ESC]"},
      {{"E.sav", "notes.sav", "F.sav", "a.sav", "A.sav"}, "Welches Spiel laden ? A E [ESC]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Prompt);
    ReplayFolder folder;
    for (const std::string& name : c.Files) {
      // Every file holds Hans's whole game, so taking D or F for a choice where such a file exists
      // would put Hans in Eva's place.
      WriteFile(fs::path(folder.Path()) / name, FileOf(HansLines()));
    }
    // Letters of slots that are not in the list are passed over until Esc.
    const ReplayRun run = folder.Run(EvaAndUdoPlay() + "key Ctrl+L\nkey D\nkey F\nkey Esc\n");
    const std::vector<std::string> story = Story(run);
    EXPECT_TRUE(Tells(story, {EvasTurn, c.Prompt, EvasTurn})) << Told(story);
    EXPECT_EQ(run.State.at("Players[1].Name"), "Eva");
  }
}

TEST(LoadCommand, BringsBackEveryStoredValueAndShowsTheLoadedHerosMap) {
  ReplayFolder folder;
  fs::copy_file(Fixture("two_heroes.sav"), fs::path(folder.Path()) / "C.sav");
  // With A and C there and B missing, the list has a gap, and the letter B must not be taken just
  // because it lies in the range.
  WriteFile(fs::path(folder.Path()) / "A.sav", FileOf(HansLines()));
  // B lies between the slots found but has no file.
  const ReplayRun run = folder.Run(EvaAndUdoPlay() + "key Ctrl+L\nkey B\nkey c\n");
  const std::vector<std::string> story = Story(run);
  EXPECT_TRUE(
      Tells(story, {"Welches Spiel laden ? A C [ESC]", "picture 8", "Rolf ist an der Reihe."}))
      << Told(story);

  const std::vector<std::string> lines = LinesOf(ReadFile(Fixture("two_heroes.sav")));
  const std::vector<std::string> names = NamesOfTheLines(2);
  // Stops here if the counts differ, since the loop below uses one index for both lists.
  ASSERT_EQ(lines.size(), names.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // Compares text with text: the state dump must write a value just as the file does.
    EXPECT_EQ(run.State.at(names[i]), lines[i]) << names[i] << ", line " << i + 1;
  }
  // The picture number of the map the loaded current hero, Rolf, stands on.
  EXPECT_EQ(run.State.at("ShownPicture"), "8");
}

TEST(LoadCommand, RedrawsTheMapAndSetsThePortraitFromTheFile) {
  ReplayFolder folder;
  WriteFile(fs::path(folder.Path()) / "A.sav", FileOf(HansLines()));
  const ReplayRun run = folder.Run(EvaAndUdoPlay() + "key Ctrl+L\nkey a\n");
  const std::vector<std::string> story = Story(run);
  // Eva stands on map 2 as Hans does; the map is drawn again all the same.
  EXPECT_TRUE(
      Tells(story, {"Welches Spiel laden ? A [ESC]", "picture 2", "Hans ist an der Reihe."}))
      << Told(story);
  EXPECT_EQ(run.State.at("Players[1].PortraitPicture"), "1");
  EXPECT_EQ(run.State.at("PicturesOff"), "1");
  EXPECT_EQ(run.State.at("PlayerCount"), "1");
  // The hero not in Hans's game keeps what he had.
  EXPECT_EQ(run.State.at("Players[2].Name"), "Udo");
  // Hans's file gives 40 life points, so 17 can only be left over from the game before the load.
  EXPECT_EQ(run.State.at("Players[2].LifePoints"), "17");
}

TEST(LoadCommand, AtTheStartLoadsOrGoesOnWithANewGame) {
  // Keys answers the slot question, and Then is what the story must tell from that question on.
  struct Case {
    const char* What;
    std::string File;
    const char* Keys;
    std::vector<std::string> Then;
  };
  const Case cases[] = {
      {"loaded",
       FileOf(HansLines()),
       "key a\n",
       {"Welches Spiel laden ? A [ESC]", "picture 2", "Hans ist an der Reihe."}},
      {"Esc",
       FileOf(HansLines()),
       "key Esc\n",
       {"Welches Spiel laden ? A [ESC]", "Wieviele Personen (1...4) ? "}},
      {"refused",
       saves_test::HansCutAfter(50),
       "key A\n",
       {"Welches Spiel laden ? A [ESC]", Refused, "delay 2000", "Wieviele Personen (1...4) ? "}},
  };
  // The refused file has 50 of Hans's 69 lines and so breaks off after the eighth line of the
  // hero. It must lead to the same question as Esc, after the message and its delay.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ReplayFolder folder;
    WriteFile(fs::path(folder.Path()) / "A.sav", c.File);
    // Space and J lead to the slot question before any hero has been entered.
    const ReplayRun run = folder.Run(std::string("key Space\nkey J\n") + c.Keys);
    const std::vector<std::string> story = Story(run);
    EXPECT_TRUE(Tells(story, c.Then)) << Told(story);
    EXPECT_EQ(run.ExitCode, 0);
  }
}

TEST(LoadCommand, RefusesEveryDamagedFileAndLeavesTheGameAsItWas) {
  // The same play with Esc in place of the slot letter gives the state every refused load is
  // measured against.
  const ReplayRun untouched = RunReplay(EvaAndUdoPlay() + "key Ctrl+L\nkey Esc\n");
  // Makes sure the play really reached a game of two heroes; otherwise two equal states would
  // prove nothing.
  ASSERT_EQ(untouched.State.at("PlayerCount"), "2");
  for (const saves_test::DamagedFile& file : saves_test::DamagedFiles()) {
    SCOPED_TRACE(file.What);
    ReplayFolder folder;
    WriteFile(fs::path(folder.Path()) / "A.sav", file.Bytes);
    const ReplayRun run = folder.Run(EvaAndUdoPlay() + "key Ctrl+L\nkey A\n");
    const std::vector<std::string> story = Story(run);
    // The damaged file is still offered as slot A: it is refused after the choice, not left out of
    // the list.
    EXPECT_TRUE(Tells(story, {"Welches Spiel laden ? A [ESC]", Refused, "delay 2000", EvasTurn}))
        << Told(story);
    // Compares the whole state dump, so a single value taken over from a file before its refusal
    // would show.
    EXPECT_EQ(run.State, untouched.State);
  }
}

}  // namespace
