// The window front end: the emulated PC's screen in an SDL window, fed by keyboard and mouse.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/sdl/view_layout.h"
#include "platform/display.h"
#include "platform/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace window {

class WindowHost : public pc::Host {
 public:
  WindowHost() = default;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  // Closes the window and SDL, if the graphics were started.
  ~WindowHost() override;

  bool StartGraphics() override;
  void Poll(pc::PollKind kind) override;
  void TakeArrivedInput() override;
  void Delay(unsigned milliseconds) override;
  uint32_t RandomSeed() override;

 private:
  // What a presented frame showed of the game's pointer.
  struct PointerLook {
    bool Shown = false;
    int X = 0, Y = 0, HotX = 0, HotY = 0;
    std::array<uint16_t, 16> ScreenMask{}, CursorMask{};
    bool operator==(const PointerLook&) const = default;
  };

  // Presents, waits up to waitMilliseconds for an event, then handles every pending one.
  void TakeEvents(unsigned waitMilliseconds);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleText(const char* utf8);
  void MoveHostPointer(int x, int y);
  // Keeps the host pointer where the game put the driver's pointer and inside its range.
  void FollowMouseDriver();
  // Holds the host pointer inside box (window pixels) while the window has the focus.
  void ConfineHostPointer(const std::optional<Rect>& box);
  void UpdateView();
  void PresentIfChanged();
  void Present();
  // The screen at whole-number scale, ready for the last step; the screen itself when the
  // renderer cannot draw into textures.
  SDL_Texture* Enlarged();
  void DropTextures();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  // What the monitor shows, as colour indices and as the texture's 0xRRGGBB pixels.
  std::unique_ptr<pc::Page> shown_;
  std::vector<uint32_t> frame_;
  bool aspectCorrection_ = true;
  ViewLayout view_;

  bool windowChanged_ = true;
  uint64_t presentedRevision_ = 0;
  PointerLook presentedPointer_;

  // Where the host last put the driver's pointer; when the driver's differs, the game moved it or
  // its range held it back.
  Point hostPointer_{-1, -1};
  std::optional<Rect> mouseRect_;

  unsigned emptyPolls_ = 0;
  uint64_t revisionAtPoll_ = 0;
};

}  // namespace window
