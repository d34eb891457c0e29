// The replay executable: faulty scripts, stalls, the end of a run, set and dump, screenshots.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "frontends/replay/state_variables.h"
#include "support/game_script.h"
#include "support/replay_harness.h"

namespace {

namespace fs = std::filesystem;

const std::string ToTheTurnPrompt = game_script::NewGame(1);

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(ReplayFrontendTest, FaultyScriptIsReportedByLineAndNothingRuns) {
  ReplayFolder folder;
  const ReplayRun run = folder.Run("key x\nshot early.png\n\nclick 5\nidle soon\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Errors, "line 4: click: expected X Y\nline 5: idle: \"soon\" is not a number\n");
  EXPECT_TRUE(run.Trace.empty());
  EXPECT_TRUE(run.State.empty());
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "early.png"));
}

// A script of a version the replay does not know exits with 2 and says so, and nothing runs.
TEST(ReplayFrontendTest, AScriptOfAnUnknownVersionIsRefused) {
  const ReplayRun run = RunReplay("version 7\nseed 3\nkey x\nfly 3 4\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Errors, "line 1: version 7 is unknown: this replay plays scripts of version 1\n");
  EXPECT_TRUE(run.Trace.empty());
}

// A race or an item beyond its catalogue would make the game read beyond a table later on.
TEST(ReplayFrontendTest, CatalogueIndicesBeyondTheTablesAreScriptErrors) {
  const ReplayRun run =
      RunReplay(ToTheTurnPrompt + "set Players[1].Race 9\nset Players[1].Weapon 11\nkey A\n");
  EXPECT_EQ(run.ExitCode, 2);
  const int first =
      1 + static_cast<int>(std::count(ToTheTurnPrompt.begin(), ToTheTurnPrompt.end(), '\n'));
  EXPECT_EQ(run.Errors, "line " + std::to_string(first) + ": set: 9 is out of the range 1..4\n" +
                            "line " + std::to_string(first + 1) +
                            ": set: 11 is out of the range 0..10\n");
  EXPECT_TRUE(run.Trace.empty());
}

// Each value in its range, but the game as a whole is none the program can go on with: the run
// ends before the game takes the next key, with exit code 2 and the line of the last `set`.
TEST(ReplayFrontendTest, ASetGameThatCannotGoOnEndsTheRunBeforeTheNextInput) {
  const int next =
      1 + static_cast<int>(std::count(ToTheTurnPrompt.begin(), ToTheTurnPrompt.end(), '\n'));
  struct Case {
    const char* Sets;
    int LastSet;  // counted from the first line after the new game
    const char* Unless;
  };
  const Case cases[] = {
      {"set CurrentPlayer 3\n", 0, "CurrentPlayer is at most PlayerCount"},
      // The second hero was never made: he has no level.
      {"set PlayerCount 2\nset Players[2].Name Bert\n", 1, "Players[2].Level lies in 1..13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sets);
    const ReplayRun run = RunReplay(ToTheTurnPrompt + c.Sets + "key A\nidle 100\nkey Esc\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Errors, "line " + std::to_string(next + c.LastSet) +
                              ": set: the game cannot go on unless " + c.Unless + "\n");
    ASSERT_FALSE(run.Trace.empty());
    EXPECT_TRUE(run.Trace.back().ends_with(" refused")) << run.Trace.back();
    EXPECT_FALSE(Contains(run.Trace, " key A"));
  }
  // Set one after the other, the two make a game of two heroes.
  const ReplayRun twoHeroes =
      RunReplay(ToTheTurnPrompt + "set PlayerCount 2\nset Players[2].Level 1\nkey W\nidle 100\n");
  EXPECT_EQ(twoHeroes.ExitCode, 0) << twoHeroes.Errors;
  EXPECT_EQ(twoHeroes.State.at("CurrentPlayer"), "2");
}

TEST(ReplayFrontendTest, InputTheGameNeverTakesStallsTheRun) {
  // The load question reads only the keyboard.
  const ReplayRun run = RunReplay("key x\nclick 100 100\nkey n\n");
  EXPECT_EQ(run.ExitCode, 3);
  ASSERT_FALSE(run.Trace.empty());
  EXPECT_TRUE(run.Trace.back().ends_with(" stalled")) << run.Trace.back();
  EXPECT_TRUE(Contains(run.Trace, " click 100 100"));
  EXPECT_FALSE(Contains(run.Trace, " key n"));
  EXPECT_EQ(run.State.at("PlayerCount"), "0");
}

TEST(ReplayFrontendTest, ScriptUsedUpEndsTheRunAtTheNextPrompt) {
  const ReplayRun run = RunReplay(ToTheTurnPrompt);
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_FALSE(run.Trace.empty());
  EXPECT_TRUE(run.Trace.back().ends_with(" end"));
  EXPECT_TRUE(FindText(run, "Hans ist an der Reihe."));
  EXPECT_EQ(run.State.at("Players[1].Name"), "Hans");
}

TEST(ReplayFrontendTest, GameEndingByItselfIsTracedWithItsExitCode) {
  const ReplayRun run = RunReplay(ToTheTurnPrompt + "set GameOver 1\nkey x\nidle 10000\n");
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_GE(run.Trace.size(), 2u);
  EXPECT_TRUE(run.Trace.back().ends_with(" exit 0")) << run.Trace.back();
  EXPECT_FALSE(Contains(run.Trace, " end"));
}

// A value inside the variable's range that differs from its neighbours' values.
std::string DistinctValue(const replay::StateVariable& variable, int i) {
  if (variable.IsText) {
    return "Jörg \"\\" + std::to_string(i);
  }
  const int64_t span = variable.Max - variable.Min + 1;
  return std::to_string(variable.Min + (i * 37 + 1) % span);
}

TEST(ReplayFrontendTest, EveryVariableSetReadsBackFromTheDump) {
  std::string script;
  std::map<std::string, std::string> expected;
  int i = 0;
  for (const replay::StateVariable& variable : replay::StateVariables()) {
    // The pointer follows the driver's range; its own test is below.
    if (!variable.Assign || variable.Name.starts_with("Mouse.")) continue;
    const std::string value = DistinctValue(variable, i++);
    script += "set " + variable.Name + " " + value + "\n";
    expected[variable.Name] = value;
  }
  const ReplayRun run = RunReplay(script);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  for (const auto& [name, value] : expected) EXPECT_EQ(run.State.at(name), value) << name;
}

TEST(ReplayFrontendTest, PointerSetThroughTheDriverStaysInItsRange) {
  const ReplayRun run = RunReplay("set Mouse.X 5000\nset Mouse.Y -5\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.State.at("Mouse.X"), run.State.at("Mouse.MaxX"));
  EXPECT_EQ(run.State.at("Mouse.Y"), run.State.at("Mouse.MinY"));
}

TEST(ReplayFrontendTest, QuotesAndBackslashesAreEscapedAndUmlautsAreUtf8) {
  // The name entry takes letters only; the next turn announces the name that was set.
  const ReplayRun run = RunReplay(ToTheTurnPrompt + "set Players[1].Name A\"\\ö\nkey W\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(Contains(run.Trace, " text 10 340 15 \"A\\\"\\\\ö ist an der Reihe.\""));
  EXPECT_TRUE(FindText(run, "A\"\\ö ist an der Reihe."));
  EXPECT_EQ(run.State.at("Players[1].Name"), "A\"\\ö");
}

struct Picture {
  png_uint_32 Width = 0, Height = 0;
  std::vector<png_byte> Rgb;
  uint32_t At(int x, int y) const {
    const png_byte* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
    return static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

Picture ReadPng(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr)) {
    picture.Width = image.width;
    picture.Height = image.height;
  }
  return picture;
}

bool NearPointer(int x, int y, int pointerX, int pointerY) {
  // Wherever the hot spot lies in the 16x16 shape.
  return std::abs(x - pointerX) < 16 && std::abs(y - pointerY) < 16;
}

TEST(ReplayFrontendTest, ShotsShowTheScreenWithThePointerWhereItIs) {
  ReplayFolder folder;
  const fs::path game = folder.Path();
  const ReplayRun run =
      folder.Run(ToTheTurnPrompt + "move 100 300\nshot a.png\nmove 500 300\nshot b.png\n",
                 {"--shot", (game / "final.png").string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_EQ(run.State.at("Mouse.Shown"), "1");
  const Picture a = ReadPng(game / "a.png");
  const Picture b = ReadPng(game / "b.png");
  const Picture final = ReadPng(game / "final.png");
  for (const Picture* picture : {&a, &b, &final}) {
    ASSERT_EQ(picture->Width, 640u);
    ASSERT_EQ(picture->Height, 350u);
  }
  EXPECT_EQ(final.Rgb, b.Rgb);
  int differentNearFirst = 0;
  int differentElsewhere = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      if (NearPointer(x, y, 100, 300)) {
        ++differentNearFirst;
      } else if (!NearPointer(x, y, 500, 300)) {
        ++differentElsewhere;
      }
    }
  }
  EXPECT_GT(differentNearFirst, 0);
  EXPECT_EQ(differentElsewhere, 0);
}

TEST(ReplayFrontendTest, ShotThatCannotBeWrittenFailsTheRun) {
  const ReplayRun run = RunReplay("shot no/such/folder/x.png\n");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Errors.find("cannot write"), std::string::npos) << run.Errors;
}

}  // namespace
