// The window front end: presents the visible page, feeds keys and mouse in, waits without spinning.
#include "frontends/sdl/window_host.h"

#include <SDL.h>

#include <chrono>
#include <string_view>

#include "frontends/sdl/pc_keys.h"
#include "frontends/sdl/typed_text.h"
#include "platform/display.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/pointer_overlay.h"

namespace window {

namespace {

// How long a poll sleeps when the game keeps asking in vain: short enough that a key feels
// instant, long enough that a waiting game costs next to nothing.
constexpr unsigned IdleWaitMilliseconds = 20;
// Polls that may find nothing before the host starts to sleep: a timed wait of the game polls
// twice after each of its pauses, and those polls must not stretch it.
constexpr unsigned BusyPolls = 2;

// Without a display SDL falls back to drivers that draw where no player sees it: no graphics.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool InputWaiting() { return pc::KeystrokeWaiting() || pc::Mouse().ReleaseCount > 0; }

bool WholeScreen(const pc::MouseState& mouse) {
  return mouse.MinX == 0 && mouse.MinY == 0 && mouse.MaxX == pc::ScreenWidth - 1 &&
         mouse.MaxY == pc::ScreenHeight - 1;
}

SDL_Rect ToSdl(const Rect& r) { return {r.X, r.Y, r.Width, r.Height}; }

}  // namespace

WindowHost::~WindowHost() {
  if (!window_) return;
  DropTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::StartGraphics() {
  // A board game in a window has no frames to gain from switching the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    return false;
  }
  // The first window is the largest sharp picture that leaves room for the desktop's frames.
  ViewLayout first = LayoutView(640, 480, aspectCorrection_);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    first = LayoutView(usable.w, usable.h * 9 / 10, aspectCorrection_);
  }
  window_ = SDL_CreateWindow("Runenpfad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             first.Picture.Width, first.Picture.Height, SDL_WINDOW_RESIZABLE);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  shown_ = std::make_unique<pc::Page>();
  frame_.resize(shown_->size());
  UpdateView();
  return true;
}

void WindowHost::Poll(pc::PollKind) {
  // Drawing between two polls means the game is busy, not waiting for the player.
  if (pc::Display().Revision != revisionAtPoll_) emptyPolls_ = 0;
  TakeEvents(emptyPolls_ >= BusyPolls ? IdleWaitMilliseconds : 0);
  revisionAtPoll_ = pc::Display().Revision;
  emptyPolls_ = InputWaiting() ? 0 : emptyPolls_ + 1;
}

void WindowHost::TakeArrivedInput() { TakeEvents(0); }

void WindowHost::Delay(unsigned milliseconds) {
  const uint64_t deadline = SDL_GetTicks64() + milliseconds;
  for (;;) {
    const uint64_t now = SDL_GetTicks64();
    TakeEvents(now < deadline ? static_cast<unsigned>(deadline - now) : 0);
    if (SDL_GetTicks64() >= deadline) break;
  }
  emptyPolls_ = 0;
}

uint32_t WindowHost::RandomSeed() {
  using namespace std::chrono;
  constexpr int64_t msPerDay = 24 * 60 * 60 * 1000;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<uint32_t>(sinceEpoch.count() % msPerDay);
}

void WindowHost::TakeEvents(unsigned waitMilliseconds) {
  FollowMouseDriver();
  PresentIfChanged();
  SDL_Event event;
  if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(waitMilliseconds))) {
    Handle(event);
  }
  while (SDL_PollEvent(&event)) Handle(event);
  FollowMouseDriver();
  PresentIfChanged();
}

void WindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw pc::PowerOff{0};
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      MoveHostPointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pc::HostLeftButton(event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      // Coming back to the window, the host pointer may be outside the box, where the
      // confinement would keep it: it returns to the game's pointer.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && mouseRect_) hostPointer_ = {-1, -1};
      UpdateView();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      DropTextures();
      windowChanged_ = true;
      break;
    default:
      break;
  }
}

void WindowHost::HandleKey(const SDL_KeyboardEvent& key) {
  if (IsFullscreenKey(key.keysym)) {
    if (!key.repeat) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return;
  }
  if (IsAspectKey(key.keysym)) {
    if (!key.repeat) {
      aspectCorrection_ = !aspectCorrection_;
      UpdateView();
    }
    return;
  }
  if (const auto stroke = KeystrokeFor(key.keysym)) pc::PushKeystroke(*stroke);
}

void WindowHost::HandleText(const char* utf8) {
  if (TypesControlCodes(SDL_GetModState())) return;
  for (const char c : TypedCharacters(utf8)) pc::PushKeystroke({static_cast<uint8_t>(c), 0});
}

void WindowHost::MoveHostPointer(int x, int y) {
  hostPointer_ = WindowToScreen(view_, x, y);
  pc::HostMouseMoved(hostPointer_.X, hostPointer_.Y);
}

void WindowHost::FollowMouseDriver() {
  const pc::MouseState& mouse = pc::Mouse();
  if (mouse.X != hostPointer_.X || mouse.Y != hostPointer_.Y) {
    // The game placed the pointer, or the range held it back: the host pointer goes there too,
    // so that the next move starts from the game's position. The confinement is lifted for
    // the jump, since it holds the pointer on whichever side of its edges it is.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) {
      ConfineHostPointer(std::nullopt);
      const Point target = ScreenToWindow(view_, mouse.X, mouse.Y);
      SDL_WarpMouseInWindow(window_, target.X, target.Y);
    }
    hostPointer_ = {mouse.X, mouse.Y};
  }
  // A range of the whole screen confines nothing, so the pointer may leave the window.
  if (WholeScreen(mouse)) {
    ConfineHostPointer(std::nullopt);
  } else {
    ConfineHostPointer(BoxToWindow(view_, mouse.MinX, mouse.MinY, mouse.MaxX, mouse.MaxY));
  }
}

void WindowHost::ConfineHostPointer(const std::optional<Rect>& box) {
  if (box == mouseRect_) return;
  const SDL_Rect rect = box ? ToSdl(*box) : SDL_Rect{};
  SDL_SetWindowMouseRect(window_, box ? &rect : nullptr);
  mouseRect_ = box;
}

void WindowHost::UpdateView() {
  // Without SDL_WINDOW_ALLOW_HIGHDPI the renderer's pixels are the window's coordinates.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  view_ = LayoutView(width, height, aspectCorrection_);
  windowChanged_ = true;
}

void WindowHost::PresentIfChanged() {
  const pc::MouseState& mouse = pc::Mouse();
  PointerLook pointer;
  if (pc::MousePointerShown()) {
    const pc::PointerShape& shape = mouse.Shape;
    pointer = {true, mouse.X, mouse.Y, shape.HotX, shape.HotY, shape.ScreenMask, shape.CursorMask};
  }
  const uint64_t revision = pc::Display().Revision;
  if (!windowChanged_ && revision == presentedRevision_ && pointer == presentedPointer_) return;
  Present();
  windowChanged_ = false;
  presentedRevision_ = revision;
  presentedPointer_ = pointer;
}

void WindowHost::Present() {
  pc::ComposeVisibleFrame(*shown_);
  for (size_t i = 0; i < shown_->size(); ++i) frame_[i] = pc::EgaPalette[(*shown_)[i] & 15];
  if (!screen_) {
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                pc::ScreenWidth, pc::ScreenHeight);
    if (!screen_) return;
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(screen_, nullptr, frame_.data(), pc::ScreenWidth * sizeof(uint32_t));
  SDL_Texture* source = Enlarged();
  const SDL_Rect picture = ToSdl(view_.Picture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &picture);
  SDL_RenderPresent(renderer_);
}

SDL_Texture* WindowHost::Enlarged() {
  if (!SDL_RenderTargetSupported(renderer_)) return screen_;
  const int width = pc::ScreenWidth * view_.ScaleX, height = pc::ScreenHeight * view_.ScaleY;
  int currentWidth = 0, currentHeight = 0;
  if (enlarged_) SDL_QueryTexture(enlarged_, nullptr, nullptr, &currentWidth, &currentHeight);
  if (enlarged_ && (currentWidth != width || currentHeight != height)) {
    SDL_DestroyTexture(enlarged_);
    enlarged_ = nullptr;
  }
  if (!enlarged_) {
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                  width, height);
    if (!enlarged_) return screen_;
    // Blocks of whole pixels, smoothed only where the last step splits one.
    SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  }
  SDL_SetRenderTarget(renderer_, enlarged_);
  SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  return enlarged_;
}

void WindowHost::DropTextures() {
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (screen_) SDL_DestroyTexture(screen_);
  enlarged_ = nullptr;
  screen_ = nullptr;
}

}  // namespace window
