// The window driven through SDL's dummy video driver: a recorded session replays headless to the
// same state, closing the window ends the game with 0, and no display means the start-up text.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/replay/state_variables.h"
#include "frontends/sdl/window_host.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "support/replay_harness.h"
#include "support/temp_folder.h"
#include "turn/start_up.h"

namespace {

namespace fs = std::filesystem;

// What the player does next, after this many milliseconds of game time.
struct Step {
  unsigned Idle;
  enum Kind { Text, Key, Move, Click, Close } What;
  std::string Typed{};
  SDL_Keycode Sym = SDLK_UNKNOWN;
  Uint16 Modifiers = KMOD_NONE;
  int X = 0, Y = 0;
};

Step Typed(unsigned idle, const std::string& text) { return {idle, Step::Text, text}; }
Step Pressed(unsigned idle, SDL_Keycode sym, Uint16 modifiers = KMOD_NONE) {
  return {idle, Step::Key, "", sym, modifiers};
}
Step MovedTo(unsigned idle, int x, int y) { return {idle, Step::Move, "", SDLK_UNKNOWN, 0, x, y}; }
Step ClickedAt(unsigned idle, int x, int y) {
  return {idle, Step::Click, "", SDLK_UNKNOWN, 0, x, y};
}

void Push(const Step& step) {
  SDL_Event event{};
  switch (step.What) {
    case Step::Text:
      event.type = SDL_TEXTINPUT;
      step.Typed.copy(event.text.text, sizeof event.text.text - 1);
      SDL_PushEvent(&event);
      break;
    case Step::Key:
      event.type = SDL_KEYDOWN;
      event.key.state = SDL_PRESSED;
      event.key.keysym.sym = step.Sym;
      event.key.keysym.mod = step.Modifiers;
      SDL_PushEvent(&event);
      break;
    case Step::Move:
      event.type = SDL_MOUSEMOTION;
      event.motion.x = step.X;
      event.motion.y = step.Y;
      SDL_PushEvent(&event);
      break;
    case Step::Click:
      for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event = {};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = step.X;
        event.button.y = step.Y;
        SDL_PushEvent(&event);
      }
      break;
    case Step::Close:
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
      break;
  }
}

constexpr uint64_t GiveUpMilliseconds = 60000;

struct WindowSession {
  int ExitCode = -1;
  size_t StepsTaken = 0;
  std::string Recording;
  std::string State;  // the state dump when the game ended
};

// Plays the steps in the window with the saves folder `folder`; each step waits until the game
// has taken everything before it.
WindowSession PlayInWindow(const std::vector<Step>& steps, const fs::path& folder,
                           uint32_t seed = 1, const std::vector<int>& computerHeroes = {},
                           uint64_t giveUp = GiveUpMilliseconds) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const fs::path startedIn = fs::current_path();
  fs::current_path(folder);
  WindowSession session;
  std::ostringstream recording;
  window::WindowHost* host = nullptr;
  uint64_t lastStepAt = 0;
  window::WindowSettings settings;
  settings.Headless = true;
  settings.Seed = seed;
  settings.Recording = &recording;
  settings.ComputerHeroes = computerHeroes;
  // The computer at its pace would take a quarter of a second of the game's clock a key.
  settings.ComputerPace = giveUp == GiveUpMilliseconds ? 250 : 0;
  settings.BeforePoll = [&](uint64_t clock) {
    // A game that no longer takes the steps, or waits on after the last one, is closed.
    if (clock > lastStepAt + giveUp) Push({0, Step::Close});
    const bool gameBusy = host->HoldsInput() || pc::KeystrokeWaiting() || pc::Mouse().ReleaseCount;
    if (session.StepsTaken == steps.size() || gameBusy) return;
    if (clock < lastStepAt + steps[session.StepsTaken].Idle) return;
    Push(steps[session.StepsTaken++]);
    lastStepAt = clock;
  };
  {
    window::WindowHost windowHost(std::move(settings));
    host = &windowHost;
    pc::SetHost(host);
    try {
      session.ExitCode = RunGame(BuildFolder());
    } catch (const pc::PowerOff& off) {
      session.ExitCode = off.ExitCode;
    }
    pc::SetHost(nullptr);
  }
  session.State = replay::DumpState();
  session.Recording = recording.str();
  fs::current_path(startedIn);
  return session;
}

// A new game for Hans, a walk of four into a fight with a Zombie, two rounds won, the turn passed,
// the pointer moved, the game saved into slot A, and the window closed at the prompt.
const std::vector<Step> WalkFightSave = {
    MovedTo(0, 300, 200),
    // The title takes a click on the strip where the game holds its pointer.
    ClickedAt(0, 300, 310),
    Typed(1, "n"),
    Typed(1, "1"),
    Typed(1, "Hans"),
    Pressed(1, SDLK_RETURN),
    Typed(1, " "),
    Typed(1, "G"),
    Pressed(1, SDLK_DOWN),
    Pressed(500, SDLK_RIGHT),
    Pressed(500, SDLK_RIGHT),
    Pressed(500, SDLK_DOWN),
    Typed(500, "K"),
    Typed(300, " "),
    MovedTo(100, 600, 400),
    Typed(200, "K"),
    Typed(300, " "),
    Typed(300, "W"),
    MovedTo(300, 500, 650),
    Pressed(300, SDLK_s, KMOD_LCTRL),
    Typed(300, "A"),
    Typed(300, "N"),
    {300, Step::Close},
};

// Plays the recording headless and expects the state dump and the saved game of the window.
void ExpectReplayedAlike(const WindowSession& session, const fs::path& windowFolder,
                         const std::string& lastTraceWord, char savedSlot = 'A') {
  ReplayFolder replayFolder;
  const fs::path replayedState = fs::path(replayFolder.Path()) / ".." / "replayed-state.txt";
  const ReplayRun run = replayFolder.Run(session.Recording, {"--state", replayedState.string()});
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_FALSE(run.Trace.empty());
  EXPECT_NE(run.Trace.back().find(lastTraceWord), std::string::npos) << run.Trace.back();
  EXPECT_EQ(ReadFile(replayedState), session.State);
  const std::string slotFile = std::string(1, savedSlot) + ".sav";
  EXPECT_EQ(ReadFile(fs::path(replayFolder.Path()) / slotFile), ReadFile(windowFolder / slotFile));
}

TEST(WindowSessionTest, ARecordedSessionReplaysHeadlessToTheSameStateAndSaves) {
  TempFolder folder("runenpfad-window");
  const WindowSession session = PlayInWindow(WalkFightSave, folder.Path());
  ASSERT_EQ(session.StepsTaken, WalkFightSave.size()) << session.Recording;
  EXPECT_EQ(session.ExitCode, 0);
  // The session went where it was meant to: the fight was won and its Taler saved.
  EXPECT_NE(session.State.find("FightWon = 1\n"), std::string::npos) << session.State;
  EXPECT_NE(session.State.find("Players[1].Gold = 4\n"), std::string::npos) << session.State;
  ASSERT_FALSE(ReadFile(fs::path(folder.Path()) / "A.sav").empty());
  EXPECT_TRUE(session.Recording.starts_with("version 1\n")) << session.Recording;
  for (const char* command : {"seed 1\n", "\nclick ", "\nmove ", "\nkey Ctrl+S\n", "\nidle "}) {
    EXPECT_NE(session.Recording.find(command), std::string::npos) << command;
  }
  ExpectReplayedAlike(session, folder.Path(), "end");
}

// The computer plays Hans from the first command prompt on, to the victory; its keys are in the
// recording as ordinary script lines, and the recording replays to the same end.
TEST(WindowSessionTest, AComputerHeroPlaysToTheVictoryAndItsSessionReplays) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps = {Typed(0, " "), Typed(1, "n"), Typed(1, "1"), Typed(1, "Hans"),
                                   Pressed(1, SDLK_RETURN)};
  const WindowSession session = PlayInWindow(steps, folder.Path(), 4, {1}, 100000000);
  EXPECT_EQ(session.ExitCode, 0);
  EXPECT_NE(session.State.find("GameOver = 1\n"), std::string::npos) << session.State;
  EXPECT_NE(session.State.find("Players[1].FormulaBits = 32767\n"), std::string::npos);
  EXPECT_EQ(session.Recording.find("computer"), std::string::npos);
  EXPECT_NE(session.Recording.find("\nkey G\n"), std::string::npos);
  ReplayFolder replayFolder;
  const fs::path replayedState = fs::path(replayFolder.Path()) / ".." / "replayed-state.txt";
  const ReplayRun run = replayFolder.Run(session.Recording, {"--state", replayedState.string()});
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  ASSERT_FALSE(run.Trace.empty());
  EXPECT_NE(run.Trace.back().find("exit 0"), std::string::npos) << run.Trace.back();
  EXPECT_EQ(ReadFile(replayedState), session.State);
}

// F2 at the command prompt hands the hero to the computer and takes him back: taken back before
// the computer's first key (its pace is a quarter of a second), the player's save goes through;
// handed over again, the computer walks for him, its keys recorded as the player's would be.
TEST(WindowSessionTest, F2HandsTheHeroToTheComputerAndBack) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps = {
      Typed(0, " "),         Typed(1, "n"),           Typed(1, "1"),
      Typed(1, "Hans"),      Pressed(1, SDLK_RETURN), Typed(1, " "),
      Pressed(300, SDLK_F2), Pressed(100, SDLK_F2),   Pressed(300, SDLK_s, KMOD_LCTRL),
      Typed(300, "A"),       Typed(300, "N"),         Pressed(300, SDLK_F2),
      {5000, Step::Close}};
  const WindowSession session = PlayInWindow(steps, folder.Path());
  ASSERT_EQ(session.StepsTaken, steps.size()) << session.Recording;
  EXPECT_FALSE(ReadFile(fs::path(folder.Path()) / "A.sav").empty());
  const size_t saved = session.Recording.find("\nkey Ctrl+S\n");
  ASSERT_NE(saved, std::string::npos) << session.Recording;
  EXPECT_EQ(session.Recording.rfind("\nkey G\n", saved), std::string::npos) << session.Recording;
  EXPECT_NE(session.Recording.find("\nkey G\n", saved), std::string::npos) << session.Recording;
}

// Saved and ended with J: the game ends by itself, and so does its replay.
TEST(WindowSessionTest, AGameThatEndsInTheWindowEndsInItsReplayToo) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps = {
      Typed(0, " "),
      Typed(1, "n"),
      Typed(1, "1"),
      Typed(1, "Anna"),
      Pressed(1, SDLK_RETURN),
      Typed(1, " "),
      Pressed(300, SDLK_s, KMOD_RCTRL),
      Typed(300, "A"),
      Typed(300, "j"),
  };
  const WindowSession session = PlayInWindow(steps, folder.Path());
  ASSERT_EQ(session.StepsTaken, steps.size()) << session.Recording;
  EXPECT_EQ(session.ExitCode, 0);
  EXPECT_NE(session.State.find("GameOver = 1\n"), std::string::npos) << session.State;
  ExpectReplayedAlike(session, folder.Path(), "exit 0");
}

// The window of these tests is 467x350 with the picture all over it: a window pixel shows screen
// pixel (x * 640 / 467, y).
std::vector<Step> NewGameSavedIntoA(const std::vector<Step>& atTheCommandPrompt) {
  std::vector<Step> steps = {Typed(0, " "),    Typed(1, "n"),           Typed(1, "1"),
                             Typed(1, "Hans"), Pressed(1, SDLK_RETURN), Typed(1, " ")};
  steps.insert(steps.end(), atTheCommandPrompt.begin(), atTheCommandPrompt.end());
  for (const Step& step : {Pressed(300, SDLK_s, KMOD_LCTRL), Typed(300, "A"), Typed(300, "N"),
                           Step{300, Step::Close}}) {
    steps.push_back(step);
  }
  return steps;
}

// At the command prompt the game holds its pointer on the toolbar. Clicks on the map above it,
// on the trees at screen (185, 200), at the top right and in the corner, would have landed on the
// toolbar buttons under them (rest, end of turn); now they are dropped and the game is the same.
TEST(WindowSessionTest, ClicksWhereTheGamesPointerIsNotChangeNothing) {
  TempFolder quiet("runenpfad-window"), clicked("runenpfad-window");
  const WindowSession without = PlayInWindow(NewGameSavedIntoA({}), quiet.Path(), 5);
  const std::vector<Step> clicks = {ClickedAt(300, 135, 200), ClickedAt(300, 450, 20),
                                    ClickedAt(300, 0, 0)};
  const WindowSession with = PlayInWindow(NewGameSavedIntoA(clicks), clicked.Path(), 5);
  EXPECT_EQ(with.ExitCode, 0);
  const std::string saved = ReadFile(fs::path(quiet.Path()) / "A.sav");
  ASSERT_FALSE(saved.empty()) << without.Recording;
  EXPECT_EQ(ReadFile(fs::path(clicked.Path()) / "A.sav"), saved) << with.Recording;
  // The clicks moved the pointer, but none reached the game.
  EXPECT_NE(with.Recording.find("\nmove "), std::string::npos) << with.Recording;
  EXPECT_EQ(with.Recording.find("\nclick "), std::string::npos) << with.Recording;
}

// The same click over the toolbar counts: "R" rests the hero, whose turn ends with it.
TEST(WindowSessionTest, AClickOverTheGamesRangeStillCounts) {
  TempFolder folder("runenpfad-window");
  const WindowSession session =
      PlayInWindow(NewGameSavedIntoA({ClickedAt(300, 135, 300)}), folder.Path(), 5);
  EXPECT_NE(session.Recording.find("\nclick 185 300\n"), std::string::npos) << session.Recording;
}

// A session that loads slot D carries D.sav in its recording; replayed in an empty folder it loads
// the same game and saves the same E.sav. Slot B, there too, comes along.
TEST(WindowSessionTest, ARecordingCarriesTheSavedGamesItStartsWith) {
  TempFolder folder("runenpfad-window");
  const fs::path path = folder.Path();
  const std::string twoHeroes = ReadFile(fs::path(RUNENPFAD_FIXTURES) / "saves/two_heroes.sav");
  std::ofstream(path / "D.sav", std::ios::binary) << twoHeroes;
  std::ofstream(path / "B.sav", std::ios::binary) << "1\r\n";
  const std::vector<Step> steps = {
      Typed(0, " "),   Typed(1, "j"),   Typed(300, "D"),    Pressed(300, SDLK_s, KMOD_LCTRL),
      Typed(300, "E"), Typed(300, "N"), {300, Step::Close},
  };
  const WindowSession session = PlayInWindow(steps, path);
  ASSERT_EQ(session.StepsTaken, steps.size()) << session.Recording;
  ASSERT_FALSE(ReadFile(path / "E.sav").empty()) << session.Recording;
  EXPECT_NE(session.Recording.find("\nslot B 1\n1\nslot D "), std::string::npos)
      << session.Recording;
  ExpectReplayedAlike(session, path, "end", 'E');
}

// Below the 467x350 picture lies the bar of keys, one row of buttons from y = 352 and one from
// y = 366, each button 8 pixels a glyph and 4 either side, from x = 4 with 4 between them. A
// player who only clicks answers every question there: "N" (no game to load: "J Ja" is 40 wide,
// so "N Nein" starts at 48) and "1 Person".
TEST(WindowSessionTest, TheButtonsOfTheKeyBarAnswerTheQuestionsWithTheirKeys) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps = {Typed(0, " "),
                                   ClickedAt(300, 60, 358),
                                   ClickedAt(300, 20, 358),
                                   Typed(300, "Hans"),
                                   Pressed(1, SDLK_RETURN),
                                   Typed(300, " "),
                                   Pressed(300, SDLK_s, KMOD_LCTRL),
                                   Typed(300, "A"),
                                   Typed(300, "N"),
                                   {300, Step::Close}};
  const WindowSession session = PlayInWindow(steps, folder.Path());
  ASSERT_EQ(session.StepsTaken, steps.size()) << session.Recording;
  EXPECT_NE(session.State.find("PlayerCount = 1\n"), std::string::npos) << session.State;
  EXPECT_FALSE(ReadFile(fs::path(folder.Path()) / "A.sav").empty()) << session.Recording;
  EXPECT_NE(session.Recording.find("\nkey N\n"), std::string::npos) << session.Recording;
  EXPECT_NE(session.Recording.find("\nkey 1\n"), std::string::npos) << session.Recording;
  EXPECT_EQ(session.Recording.find("\nclick "), std::string::npos) << session.Recording;
}

// F1 shows the help over the picture; the next key or click closes it and reaches the game no
// more than F1 itself. After it the game takes keys and clicks as before.
TEST(WindowSessionTest, TheHelpClosesWithAnyKeyOrClickThatTheGameThenNeverSees) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps =
      NewGameSavedIntoA({Pressed(300, SDLK_F1), Pressed(300, SDLK_LEFT), Pressed(300, SDLK_F1),
                         ClickedAt(300, 135, 300)});
  const WindowSession session = PlayInWindow(steps, folder.Path(), 5);
  ASSERT_EQ(session.StepsTaken, steps.size()) << session.Recording;
  for (const char* unseen : {"F1", "Left", "ext ", "\nclick "}) {
    EXPECT_EQ(session.Recording.find(unseen), std::string::npos) << unseen << session.Recording;
  }
  EXPECT_NE(session.Recording.find("\nkey Ctrl+S\n"), std::string::npos) << session.Recording;
  EXPECT_FALSE(ReadFile(fs::path(folder.Path()) / "A.sav").empty()) << session.Recording;
}

TEST(WindowSessionTest, ClosingTheWindowAtAPromptEndsTheGameWithZero) {
  TempFolder folder("runenpfad-window");
  const std::vector<Step> steps = {Typed(0, " "), {1, Step::Close}};
  const WindowSession session = PlayInWindow(steps, folder.Path());
  EXPECT_EQ(session.StepsTaken, steps.size());
  EXPECT_EQ(session.ExitCode, 0);
  // Past the title, at the question whether to load a game.
  EXPECT_NE(session.State.find("ShownPicture = 13\n"), std::string::npos) << session.State;
}

// The width and height of a PNG, from its header.
std::string PngSize(const std::string& png) {
  if (png.size() < 24 || png.substr(0, 8) != "\x89PNG\r\n\x1a\n") return "no PNG";
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(png[at + i]);
    return std::to_string(value);
  };
  return word(16) + "x" + word(20);
}

// Print Screen writes the next free runenpfad-NNN.png beside the saved games, as the window shows
// the picture: 4:3, or 640x350 once F12 has switched to square pixels. The game sees no key.
TEST(WindowSessionTest, PrintScreenSavesThePictureAsTheWindowShowsItUnderTheNextFreeName) {
  TempFolder folder("runenpfad-window");
  const fs::path path = folder.Path();
  std::ofstream(path / "runenpfad-001.png") << "a player's own file";
  const std::vector<Step> steps = {
      Typed(0, " "),        Pressed(1, SDLK_PRINTSCREEN), Pressed(1, SDLK_PRINTSCREEN),
      Pressed(1, SDLK_F12), Pressed(1, SDLK_PRINTSCREEN), {1, Step::Close}};
  const WindowSession session = PlayInWindow(steps, path);
  EXPECT_EQ(session.ExitCode, 0);
  EXPECT_EQ(ReadFile(path / "runenpfad-001.png"), "a player's own file");
  EXPECT_EQ(PngSize(ReadFile(path / "runenpfad-002.png")), "640x480");
  EXPECT_EQ(PngSize(ReadFile(path / "runenpfad-003.png")), "640x480");
  EXPECT_EQ(PngSize(ReadFile(path / "runenpfad-004.png")), "640x350");
  EXPECT_FALSE(fs::exists(path / "runenpfad-005.png"));
  EXPECT_EQ(session.Recording.find("Print"), std::string::npos);
  EXPECT_EQ(session.Recording.find("key ext"), std::string::npos) << session.Recording;
}

// An executable alone in a folder, started elsewhere, finds no pictures: it names the title
// picture and every folder it looked in, and ends with 1 before it opens a window.
TEST(WindowSessionTest, ALoneExecutableWithoutPicturesNamesThemAndFails) {
  TempFolder folder("runenpfad-window");
  const fs::path root = folder.Path();
  fs::create_directories(root / "bin");
  fs::create_directories(root / "started-here");
  fs::copy_file(BuildFolder() + "/runenpfad", root / "bin/runenpfad");
  const fs::path output = root / "output.txt";
  const std::string command = "cd '" + (root / "started-here").string() +
                              "' && SDL_VIDEODRIVER=dummy ../bin/runenpfad 2> '" + output.string() +
                              "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string said = ReadFile(output);
  for (const fs::path& named :
       {fs::path("bild14.pcx"), root / "started-here", root / "bin", root / "share/runenpfad"}) {
    EXPECT_NE(said.find(named.string()), std::string::npos) << named << " in " << said;
  }
}

// The rules' text on standard output and exit code 0, as the rules say; why, on standard error, for
// a launcher to tell.
TEST(WindowSessionTest, WithoutGraphicsTheGameSaysSoAndEndsWithZero) {
  TempFolder folder("runenpfad-window");
  const fs::path output = fs::path(folder.Path()) / "output.txt";
  const fs::path errors = fs::path(folder.Path()) / "errors.txt";
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    const std::string command = std::string("SDL_VIDEODRIVER=") + driver + " '" + BuildFolder() +
                                "/runenpfad' > '" + output.string() + "' 2> '" + errors.string() +
                                "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(output), "Fehler beim Umschalten in die Grafik !\n");
    const std::string said = ReadFile(errors);
    EXPECT_TRUE(said.starts_with("runenpfad: the graphics cannot start: ")) << said;
    EXPECT_NE(said.find(driver), std::string::npos) << said;
  }
}

}  // namespace
