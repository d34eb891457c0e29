// Brings the window up to what the monitor shows: the visible page and the game's pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/sdl/key_bar_view.h"
#include "frontends/sdl/picture_scaler.h"
#include "frontends/sdl/view_layout.h"
#include "platform/display.h"
#include "platform/pointer_overlay.h"

struct SDL_Window;
struct SDL_Surface;

namespace window {

// Draws into the window's own surface and hands the host only the parts that changed: a new page
// is scaled once, and a pointer move redraws and sends the two small boxes where the pointer was
// and is; the bar of keys goes out when its prompt changed. At most one frame goes out per display
// refresh; what comes sooner waits for the next.
class Presenter {
 public:
  explicit Presenter(SDL_Window* window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  bool AspectCorrection() const { return aspectCorrection_; }
  void SetAspectCorrection(bool on);
  // The bar of keys below the picture: shown or not, and what it offers.
  void ShowKeyBar(bool shown);
  void SetKeyBar(std::vector<frontend::KeyBarEntry> entries);
  // The bar's entry whose button lies under window pixel (x, y).
  std::optional<frontend::KeyBarEntry> KeyBarEntryAt(int x, int y) const;
  // The help stands over the picture while shown.
  void ShowHelp(bool shown);
  bool HelpShown() const { return helpShown_; }
  // The window was resized, exposed or lost its surface: everything is drawn anew.
  void WindowChanged();
  // The picture's place in the window as it is now.
  const ViewLayout& View();

  // Sends what changed, unless a frame went out less than a refresh ago.
  void Update(uint64_t nowMilliseconds);
  // Milliseconds until the frame that waits may go out; 0 when none waits.
  unsigned MillisecondsToFrame(uint64_t nowMilliseconds) const;

 private:
  bool Changed() const;
  // Fits the frame to the window surface; true when it had to start anew.
  bool FitToSurface(SDL_Surface* surface);
  void Send(SDL_Surface* surface, const Rect* rects, int count);

  SDL_Window* window_;
  bool aspectCorrection_ = true;
  bool keyBarShown_ = true;
  KeyBarView keyBar_;
  bool helpShown_ = false;
  std::unique_ptr<pc::Page> help_;
  ViewLayout view_;
  PictureScaler scaler_;
  std::unique_ptr<pc::Page> shown_ = std::make_unique<pc::Page>();
  bool redrawAll_ = true;
  uint64_t sentRevision_ = 0;
  pc::PointerLook sentPointer_;
  uint64_t sentAt_ = 0;
  unsigned frameMilliseconds_ = 16;
};

}  // namespace window
