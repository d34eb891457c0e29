// Brings the window up to what the monitor shows, sending only what changed.
#include "frontends/sdl/presenter.h"

#include <SDL.h>

#include "frontends/shared/help_page.h"
#include "platform/mouse_driver.h"
#include "platform/pointer_overlay.h"

namespace window {

namespace {

// Keeps the window in step with the emulated display while sending as little as it can. Changed
// compares the display's revision, the pointer and the key bar with what was last sent, and Update
// acts on that at most once a frame. It composes the picture, scales the parts that differ into
// the scaler's frame and passes their boxes to Send. A change of size, layout or help sets
// redrawAll_, which sends the whole window instead.
constexpr int ShapeSize = 16;

SDL_Rect ToSdl(const Rect& r) { return {r.X, r.Y, r.Width, r.Height}; }

}  // namespace

Presenter::Presenter(SDL_Window* window) : window_(window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    // At 60 Hz this gives 16 ms, rounded down. If the mode or its rate is unknown, the member
    // keeps its initial value.
    frameMilliseconds_ = static_cast<unsigned>(1000 / mode.refresh_rate);
  }
}

Presenter::~Presenter() = default;

void Presenter::SetAspectCorrection(bool on) {
  aspectCorrection_ = on;
  WindowChanged();
}

void Presenter::ShowKeyBar(bool shown) {
  keyBarShown_ = shown;
  WindowChanged();
}

void Presenter::SetKeyBar(std::vector<frontend::KeyBarEntry> entries) {
  keyBar_.SetEntries(std::move(entries));
}

std::optional<frontend::KeyBarEntry> Presenter::KeyBarEntryAt(int x, int y) const {
  // The bar keeps its boxes while hidden, so without this test clicks would still hit buttons that
  // are not shown.
  if (!keyBarShown_) return std::nullopt;
  return keyBar_.EntryAt(x, y);
}

void Presenter::ShowHelp(bool shown) {
  // The page is drawn on first use and then kept. Showing or closing it redraws everything, since
  // Update leaves the picture alone while the help is up.
  if (shown && !help_) {
    help_ = std::make_unique<pc::Page>();
    frontend::DrawHelpPage(*help_, frontend::HelpHost::Window);
  }
  helpShown_ = shown;
  redrawAll_ = true;
}

void Presenter::WindowChanged() {
  redrawAll_ = true;
  // Shrinks the scaler to 1 by 1 so that its size no longer matches the surface, which makes the
  // next FitToSurface work out the layout afresh.
  scaler_.Resize(0, 0, {});
}

const ViewLayout& Presenter::View() {
  // Fitting first means that positions are mapped with the layout of the window's present size,
  // even before the next Update.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) FitToSurface(surface);
  return view_;
}

bool Presenter::Changed() const {
  return redrawAll_ || pc::Display().Revision != sentRevision_ ||
         pc::VisiblePointer() != sentPointer_ || (keyBarShown_ && keyBar_.Changed());
}

unsigned Presenter::MillisecondsToFrame(uint64_t now) const {
  if (!Changed()) return 0;
  const uint64_t due = sentAt_ + frameMilliseconds_;
  // 0 is kept for nothing to draw, so an overdue frame answers 1. With the last frame sent at 1000
  // and 16 ms a frame, 1010 gives 6 and 1020 gives 1.
  return now < due ? static_cast<unsigned>(due - now) : 1;
}

bool Presenter::FitToSurface(SDL_Surface* surface) {
  if (surface->w == scaler_.Width() && surface->h == scaler_.Height()) return false;
  const int scale = KeyBarScale(surface->w, surface->h);
  view_ =
      LayoutView(surface->w, surface->h, aspectCorrection_, keyBarShown_ ? KeyBarHeight(scale) : 0);
  scaler_.Resize(surface->w, surface->h, view_.Picture);
  keyBar_.Place(view_.Bar, scale);
  redrawAll_ = true;
  return true;
}

void Presenter::Update(uint64_t now) {
  if (!Changed() || now < sentAt_ + frameMilliseconds_) return;
  // The surface goes stale when the window's size changes; asking for it renews it.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  FitToSurface(surface);
  const pc::PointerLook pointer = pc::VisiblePointer();
  const uint64_t revision = pc::Display().Revision;
  pc::ComposeVisibleFrame(*shown_);
  // Three are enough for partial updates: the bar, the pointer's old place and its new one.
  Rect boxes[3];
  int count = 0;
  // Worked out before Draw, which clears the bar's changed mark. A full redraw includes the bar
  // because a resize wipes the frame it is drawn in.
  const bool drawBar = keyBarShown_ && (redrawAll_ || keyBar_.Changed());
  if (drawBar) {
    const Rect bar = keyBar_.Draw(scaler_.Frame(), scaler_.Width(), scaler_.Height());
    if (bar.Width > 0 && bar.Height > 0) boxes[count++] = bar;
  }
  if (redrawAll_ || (revision != sentRevision_ && !helpShown_)) {
    // The help stands over the picture until it is closed.
    scaler_.DrawAll(helpShown_ ? *help_ : *shown_);
    // The whole window takes the place of any bar box; the bar's pixels are already in the frame
    // and go out with it.
    boxes[0] = {0, 0, scaler_.Width(), scaler_.Height()};
    count = 1;
  } else if (!helpShown_) {
    // Redrawing the old place from the newly composed picture removes the pointer there. The hot
    // spot is subtracted to find the shape's corner: X 100 with HotX 4 covers columns 96 to 111.
    for (const pc::PointerLook& look : {sentPointer_, pointer}) {
      if (!look.Shown) continue;
      const int left = look.X - look.HotX, top = look.Y - look.HotY;
      const Rect box = scaler_.Draw(*shown_, left, top, left + ShapeSize - 1, top + ShapeSize - 1);
      if (box.Width > 0 && box.Height > 0) boxes[count++] = box;
    }
  }
  Send(surface, boxes, count);
  redrawAll_ = false;
  sentRevision_ = revision;
  sentPointer_ = pointer;
  sentAt_ = now;
}

void Presenter::Send(SDL_Surface* surface, const Rect* rects, int count) {
  // The surface borrows the scaler's pixels without copying them, and freeing it leaves them
  // alone. The cast is needed only because SDL asks for a non-const pointer; the frame serves
  // purely as the source of the blits.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(scaler_.Pixels()), scaler_.Width(), scaler_.Height(), 32,
      scaler_.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!frame) return;
  SDL_Rect sent[3];
  for (int i = 0; i < count; ++i) {
    sent[i] = ToSdl(rects[i]);
    // SDL writes the clipped rectangle back into the target, so a copy keeps sent[i] intact for
    // the update call.
    SDL_Rect target = sent[i];
    SDL_BlitSurface(frame, &sent[i], surface, &target);
  }
  SDL_FreeSurface(frame);
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, sent, count);
}

}  // namespace window
