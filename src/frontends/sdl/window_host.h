// The window front end: the emulated PC's screen in an SDL window, fed by keyboard and mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "computer/computer_seat.h"
#include "frontends/sdl/pointer_mapping.h"
#include "frontends/sdl/presenter.h"
#include "frontends/sdl/session_recorder.h"
#include "frontends/shared/input_handover.h"
#include "platform/host.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace window {

struct WindowSettings {
  // Where the session is written as a replay script (--record), if anywhere.
  std::ostream* Recording = nullptr;
  // The window icon, a PNG; none when it cannot be read.
  std::string IconFile;
  // For tests that drive the window on SDL's drivers that show nothing: graphics start there,
  // time passes only on the game's clock, and BeforePoll may push events before each poll.
  bool Headless = false;
  std::function<void(uint64_t gameClock)> BeforePoll;
  // The game's seed; the time of day when none is given.
  std::optional<uint32_t> Seed;
  // The bar of keys below the picture.
  bool KeyBar = true;
  // The heroes (1..4) the computer plays, and the milliseconds between its keys.
  std::vector<int> ComputerHeroes;
  unsigned ComputerPace = 250;
};

class WindowHost : public pc::Host {
 public:
  explicit WindowHost(WindowSettings settings = {});
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  // Closes the window and SDL, if the graphics were started.
  ~WindowHost() override;

  bool StartGraphics() override;
  void Poll(pc::PollKind kind) override;
  void TakeArrivedInput() override;
  void Delay(unsigned milliseconds) override;
  uint32_t RandomSeed() override { return seed_; }
  void NotePrompt(const pc::PromptNote& note) override;

  // The game's clock, as the replay keeps it: every pause and every poll without input.
  uint64_t GameClock() const { return clock_; }
  // Whether keys or clicks the player gave still wait for the game to ask for them.
  bool HoldsInput() const { return !pending_.Empty(); }
  // Why StartGraphics failed, for standard error; empty while it has not.
  const std::string& GraphicsFailure() const { return graphicsFailure_; }

 private:
  // Presents, waits up to waitMilliseconds for an event, then handles every pending one.
  void TakeEvents(unsigned waitMilliseconds);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleText(const char* utf8);
  void HandleRelease(int windowX, int windowY);
  // Whether Space or Tab is held: the game's pauses then pass four times as fast.
  bool Hurried() const;
  // At a poll that found no input: hands over the first input of the kind the game asks for.
  void HandOver(pc::PollKind kind);
  // The computer's key for its hero's prompt, once its pace allows; the player's keys wait not.
  void HandOverComputerKey();
  [[noreturn]] void Quit();
  void MoveGamePointer(int windowX, int windowY);
  // Brings the host pointer to where the game put its pointer, and shows or hides it.
  void FollowGamePointer();
  void KeepPointersTogether();
  void ShowHostPointer(bool shown);
  void ToggleFullscreen();
  uint64_t Now() const;

  WindowSettings settings_;
  std::string graphicsFailure_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  std::optional<SessionRecorder> recorder_;
  uint32_t seed_ = 0;

  frontend::PendingInputs pending_;
  // Where the host pointer was last seen in the window, and whether it is over the window.
  Point hostPointer_;
  bool hostInside_ = false;
  bool hostPointerShown_ = true;
  // The game pointer's position when the host last set or saw it; when the driver's differs,
  // the game moved it.
  Point gamePointer_{-1, -1};
  bool pointerMovedByHost_ = false;

  // Whether a prompt of the game waits; while none does, Space and Tab only hurry.
  bool promptWaiting_ = false;
  // The text that comes with a key the window took for itself is not typed.
  bool dropText_ = false;

  computer::ComputerSeat computer_;

  uint64_t clock_ = 0;
  unsigned emptyPolls_ = 0;
  uint64_t revisionAtPoll_ = 0;
};

}  // namespace window
