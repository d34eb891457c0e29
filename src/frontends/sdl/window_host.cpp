// The window front end: presents the visible page, feeds keys and mouse in, waits without spinning.
#include "frontends/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "frontends/sdl/pc_keys.h"
#include "frontends/sdl/screenshot_file.h"
#include "frontends/sdl/window_icon.h"
#include "frontends/shared/hurried_pause.h"
#include "frontends/shared/key_bar.h"
#include "frontends/shared/time_of_day_seed.h"
#include "frontends/shared/typed_text.h"
#include "platform/mouse_driver.h"

namespace window {

namespace {

// How long a poll sleeps when the game keeps asking in vain. Any event ends the sleep at once, so
// it costs the player nothing; it only bounds how often a waiting game wakes up.
constexpr unsigned IdleWaitMilliseconds = 100;
// Polls that may find nothing before the host starts to sleep: a timed wait of the game polls
// twice after each of its pauses, and those polls must not stretch it.
constexpr unsigned BusyPolls = 2;
// Keys and clicks given while the game is busy wait for it, up to a limit, as in a PC's buffer.
constexpr size_t PendingLimit = 64;
// How much faster the game's pauses pass while Space or Tab is held.

// Without a display SDL falls back to drivers that draw where no player sees it: no graphics.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

using frontend::InputWaiting;

}  // namespace

WindowHost::WindowHost(WindowSettings settings)
    : settings_(std::move(settings)),
      seed_(settings_.Seed.value_or(frontend::TimeOfDaySeed())),
      pending_(PendingLimit),
      computer_(settings_.ComputerPace) {
  for (const int hero : settings_.ComputerHeroes) computer_.Take(hero);
  // The game draws its seed once a game starts; the recording needs it first.
  if (settings_.Recording) {
    recorder_.emplace(*settings_.Recording, seed_, std::filesystem::current_path());
  }
}

WindowHost::~WindowHost() {
  if (recorder_) recorder_->GameEnded(clock_);
  if (!window_) return;
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::StartGraphics() {
  // A board game in a window has no frames to gain from switching the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The host's own framebuffer takes the few small boxes a pointer move changes; SDL's
  // accelerated one would send the whole window through a renderer each time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    graphicsFailure_ = std::string("no video: ") + SDL_GetError();
    return false;
  }
  if (!settings_.Headless && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    graphicsFailure_ =
        std::string("the video driver \"") + SDL_GetCurrentVideoDriver() + "\" shows no window";
    SDL_Quit();
    return false;
  }
  // The bar's glyphs grow with the picture's lines, and its height with them.
  SDL_Rect usable{0, 0, 640, 480};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 640, 480};
  const auto barFor = [this](int lines) { return settings_.KeyBar ? KeyBarHeight(lines) : 0; };
  Point size = FirstWindowSize(usable.w, usable.h, true, barFor(1));
  const int lines = std::max(1, size.Y / pc::ScreenHeight);
  if (lines > 1) size = FirstWindowSize(usable.w, usable.h, true, barFor(lines));
  window_ = SDL_CreateWindow("Runenpfad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.X,
                             size.Y, SDL_WINDOW_RESIZABLE);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    graphicsFailure_ = std::string("no window: ") + SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  if (SDL_Surface* icon = LoadWindowIcon(settings_.IconFile)) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  SDL_StartTextInput();
  presenter_ = std::make_unique<Presenter>(window_);
  presenter_->ShowKeyBar(settings_.KeyBar);
  presenter_->SetKeyBar(frontend::KeyBarEntries({}));
  return true;
}

void WindowHost::NotePrompt(const pc::PromptNote& note) {
  computer_.NotePrompt(note);
  promptWaiting_ = note.Kind != pc::PromptKind::None;
  if (presenter_) presenter_->SetKeyBar(frontend::KeyBarEntries(note));
}

void WindowHost::Poll(pc::PollKind kind) {
  // Drawing between two polls means the game is busy, not waiting for the player.
  if (pc::Display().Revision != revisionAtPoll_) emptyPolls_ = 0;
  if (settings_.BeforePoll) settings_.BeforePoll(clock_);
  const bool sleep = emptyPolls_ >= BusyPolls && !settings_.Headless;
  unsigned wait = sleep ? IdleWaitMilliseconds : 0;
  // The computer's next key is due sooner than that.
  if (computer_.OnTurn()) {
    wait = static_cast<unsigned>(std::min<uint64_t>(wait, computer_.DueIn(Now())));
  }
  TakeEvents(wait);
  revisionAtPoll_ = pc::Display().Revision;
  if (!InputWaiting()) HandOver(kind);
  frontend::CountPoll(kind, clock_);
  emptyPolls_ = InputWaiting() ? 0 : emptyPolls_ + 1;
}

void WindowHost::TakeArrivedInput() {
  TakeEvents(0);
  pending_.DropKeys();
}

void WindowHost::Delay(unsigned milliseconds) {
  clock_ += milliseconds;
  if (settings_.Headless) {
    TakeEvents(0);
  } else {
    // Only the window's clock runs faster: the game's clock, and with it a recording, counts the
    // pause whole.
    frontend::HurriedPause pause(milliseconds);
    uint64_t before = SDL_GetTicks64();
    while (!pause.Over()) {
      TakeEvents(pause.RealWait(Hurried()));
      const uint64_t now = SDL_GetTicks64();
      pause.Pass(static_cast<double>(now - before), Hurried());
      before = now;
    }
  }
  emptyPolls_ = 0;
}

uint64_t WindowHost::Now() const { return settings_.Headless ? clock_ : SDL_GetTicks64(); }

void WindowHost::TakeEvents(unsigned waitMilliseconds) {
  FollowGamePointer();
  presenter_->Update(Now());
  // A frame held back for the display's refresh shortens the sleep.
  if (const unsigned frame = presenter_->MillisecondsToFrame(Now())) {
    waitMilliseconds = std::min(waitMilliseconds, frame);
  }
  SDL_Event event;
  if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(waitMilliseconds))) {
    Handle(event);
  }
  while (SDL_PollEvent(&event)) Handle(event);
  FollowGamePointer();
  presenter_->Update(Now());
}

void WindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Quit();
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      MoveGamePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      // The game counts releases; a click is handed over whole, where it was let go, and only
      // where the game's pointer stands under the host's (docs/deviations.md).
      if (event.button.button == SDL_BUTTON_LEFT) HandleRelease(event.button.x, event.button.y);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_ENTER:
          hostInside_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          hostInside_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          presenter_->WindowChanged();
          KeepPointersTogether();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          presenter_->WindowChanged();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void WindowHost::HandleRelease(int windowX, int windowY) {
  MoveGamePointer(windowX, windowY);
  // A click closes the help and does nothing else.
  if (presenter_->HelpShown()) {
    presenter_->ShowHelp(false);
    return;
  }
  if (const auto entry = presenter_->KeyBarEntryAt(windowX, windowY)) {
    if (entry->OpensHelp) {
      presenter_->ShowHelp(true);
    } else if (entry->Sends) {
      pending_.Add({false, *entry->Sends, 0, 0});
    }
    return;
  }
  if (OverRange(presenter_->View(), windowX, windowY, frontend::GamePointerRange())) {
    pending_.Add({true, {}, pc::Mouse().X, pc::Mouse().Y});
  }
}

bool WindowHost::Hurried() const {
  const Uint8* held = SDL_GetKeyboardState(nullptr);
  return held[SDL_SCANCODE_SPACE] || held[SDL_SCANCODE_TAB];
}

void WindowHost::HandleKey(const SDL_KeyboardEvent& key) {
  dropText_ = false;
  // Any key closes the help and goes no further; F1 opens it.
  if (presenter_->HelpShown() || IsHelpKey(key.keysym)) {
    if (!key.repeat) presenter_->ShowHelp(!presenter_->HelpShown());
    dropText_ = true;
    return;
  }
  // Space and Tab held down hurry the pauses: their repeats, and a press while the game is busy
  // rather than asking, reach the game no more than a key the game flushes would.
  if (IsHurryKey(key.keysym.sym) && (key.repeat || !promptWaiting_)) {
    dropText_ = true;
    return;
  }
  if (key.keysym.sym == SDLK_F2) {
    if (!key.repeat) computer_.Toggle(Now());
    dropText_ = true;
    return;
  }
  if (IsFullscreenKey(key.keysym)) {
    if (!key.repeat) ToggleFullscreen();
    return;
  }
  if (IsAspectKey(key.keysym)) {
    if (!key.repeat) {
      presenter_->SetAspectCorrection(!presenter_->AspectCorrection());
      KeepPointersTogether();
    }
    return;
  }
  if (IsScreenshotKey(key.keysym)) {
    if (!key.repeat) {
      SaveScreenshot(std::filesystem::current_path(), presenter_->AspectCorrection());
    }
    return;
  }
  if (const auto stroke = KeystrokeFor(key.keysym)) pending_.Add({false, *stroke, 0, 0});
}

void WindowHost::HandleText(const char* utf8) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  if (TypesControlCodes(SDL_GetModState())) return;
  for (const char c : frontend::TypedCharacters(utf8)) {
    pending_.Add({false, {static_cast<uint8_t>(c), 0}, 0, 0});
  }
}

void WindowHost::HandOver(pc::PollKind kind) {
  const pc::MouseState& mouse = pc::Mouse();
  if (recorder_) recorder_->NoInputWaiting(clock_);
  if (pointerMovedByHost_) {
    if (recorder_) recorder_->PointerMoved(clock_, mouse.X, mouse.Y);
    pointerMovedByHost_ = false;
  }
  if (computer_.OnTurn()) return HandOverComputerKey();
  const std::optional<frontend::PendingInput> input = pending_.TakeFor(kind);
  if (!input) return;
  frontend::HandOver(*input);
  if (input->IsClick) {
    gamePointer_ = {mouse.X, mouse.Y};
    if (recorder_) recorder_->Click(clock_, mouse.X, mouse.Y);
  } else if (recorder_) {
    recorder_->Key(clock_, input->Key);
  }
}

void WindowHost::HandOverComputerKey() {
  // The player's keys and clicks meanwhile are not for the computer's hero.
  pending_.Clear();
  const std::optional<pc::Keystroke> key = computer_.KeyDue(Now());
  if (!key) return;
  frontend::HandOver({false, *key, 0, 0});
  if (recorder_) recorder_->Key(clock_, *key);
}

void WindowHost::Quit() {
  if (recorder_) recorder_->End(clock_);
  throw pc::PowerOff{0};
}

void WindowHost::MoveGamePointer(int windowX, int windowY) {
  hostPointer_ = {windowX, windowY};
  hostInside_ = true;
  const pc::MouseState& mouse = pc::Mouse();
  const Point target =
      GamePointerAt(presenter_->View(), windowX, windowY, frontend::GamePointerRange());
  if (target.X != mouse.X || target.Y != mouse.Y) {
    pc::HostMouseMoved(target.X, target.Y);
    pointerMovedByHost_ = true;
  }
  gamePointer_ = {mouse.X, mouse.Y};
}

void WindowHost::FollowGamePointer() {
  const pc::MouseState& mouse = pc::Mouse();
  const pc::Box range = frontend::GamePointerRange();
  const ViewLayout& view = presenter_->View();
  if (mouse.X != gamePointer_.X || mouse.Y != gamePointer_.Y) {
    // A new range pulls the pointer to its nearest point; anything else is the game placing it.
    // A host pointer that stands in for the game's goes along, so the next move starts there;
    // one that is elsewhere on the desktop stays where the player left it.
    const bool pulledIn = std::clamp(gamePointer_.X, range.Left, range.Right) == mouse.X &&
                          std::clamp(gamePointer_.Y, range.Top, range.Bottom) == mouse.Y;
    gamePointer_ = {mouse.X, mouse.Y};
    if (!pulledIn && !hostPointerShown_) KeepPointersTogether();
  }
  ShowHostPointer(!hostInside_ || !OverRange(view, hostPointer_.X, hostPointer_.Y, range));
}

void WindowHost::KeepPointersTogether() {
  const bool standsIn = hostInside_ && !hostPointerShown_;
  if (!standsIn || !(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) return;
  const pc::MouseState& mouse = pc::Mouse();
  hostPointer_ = ScreenToWindow(presenter_->View(), mouse.X, mouse.Y);
  SDL_WarpMouseInWindow(window_, hostPointer_.X, hostPointer_.Y);
}

void WindowHost::ShowHostPointer(bool shown) {
  if (shown == hostPointerShown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  hostPointerShown_ = shown;
}

void WindowHost::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presenter_->WindowChanged();
  KeepPointersTogether();
}

}  // namespace window
