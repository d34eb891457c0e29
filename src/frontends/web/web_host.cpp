// The browser front end: draws on the canvas, feeds the page's keys and pointer in, and yields to
// the browser whenever the game waits, so a waiting game costs the page next to nothing.
#include "frontends/web/web_host.h"

#include <emscripten.h>

#include <algorithm>

#include "frontends/shared/click_rule.h"
#include "frontends/shared/help_page.h"
#include "frontends/shared/hurried_pause.h"
#include "frontends/shared/key_bar.h"
#include "frontends/web/page_bridge.h"
#include "platform/cp437.h"
#include "platform/mouse_driver.h"

namespace web {

namespace {

// As in the window: how long a poll sleeps when the game keeps asking in vain (any event ends the
// sleep at once), and the polls that may find nothing before it does, so that the two polls after
// each pause of a timed wait do not stretch it.
constexpr unsigned IdleWaitMilliseconds = 100;
constexpr unsigned BusyPolls = 2;
constexpr size_t PendingLimit = 64;
constexpr pc::Keystroke HelpKey{0, 59};  // F1
// Milliseconds between the computer's keys, so that a player can follow its moves.
constexpr unsigned ComputerPace = 250;

bool IsHurryKey(pc::Keystroke stroke) {
  return stroke.ScanCode == 0 && (stroke.Character == ' ' || stroke.Character == 9);
}

using frontend::InputWaiting;

// The EGA colours as the canvas takes them: red, green, blue and opacity, one byte each.
uint32_t CanvasColour(uint32_t rgb) {
  return 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

}  // namespace

WebHost::WebHost(uint32_t seed, const std::vector<int>& computerHeroes)
    : seed_(seed), pending_(PendingLimit), computer_(ComputerPace) {
  for (const int hero : computerHeroes) computer_.Take(hero);
}

bool WebHost::StartGraphics() { return WebStartCanvas() != 0; }

void WebHost::Poll(pc::PollKind kind) {
  // Drawing between two polls means the game is busy, not waiting for the player.
  if (pc::Display().Revision != revisionAtPoll_) emptyPolls_ = 0;
  const bool sleep = emptyPolls_ >= BusyPolls;
  unsigned wait = sleep ? IdleWaitMilliseconds : 0;
  // The computer's next key is due sooner than that.
  if (computer_.OnTurn())
    wait = static_cast<unsigned>(std::min<uint64_t>(wait, computer_.DueIn(Now())));
  TakeEvents(wait, pending_.Empty());
  revisionAtPoll_ = pc::Display().Revision;
  if (!InputWaiting()) HandOver(kind);
  emptyPolls_ = InputWaiting() ? 0 : emptyPolls_ + 1;
}

void WebHost::TakeArrivedInput() {
  TakeEvents(0, false);
  pending_.DropKeys();
}

void WebHost::Delay(unsigned milliseconds) {
  // Only the page's clock runs faster, never the game's.
  frontend::HurriedPause pause(milliseconds);
  double before = emscripten_get_now();
  while (!pause.Over()) {
    TakeEvents(pause.RealWait(WebHurried()), false);
    const double now = emscripten_get_now();
    pause.Pass(now - before, WebHurried());
    before = now;
  }
  emptyPolls_ = 0;
}

void WebHost::NotePrompt(const pc::PromptNote& note) {
  computer_.NotePrompt(note);
  promptWaiting_ = note.Kind != pc::PromptKind::None;
  WebKeyBarClear();
  for (const frontend::KeyBarEntry& entry : frontend::KeyBarEntries(note)) {
    const int sends = entry.Sends ? entry.Sends->Character + 256 * entry.Sends->ScanCode : -1;
    WebKeyBarAdd(pc::Utf8(entry.Key).c_str(), pc::Utf8(entry.Label).c_str(), sends,
                 entry.OpensHelp ? 1 : 0);
  }
  WebKeyBarDone();
}

void WebHost::TakeEvents(unsigned waitMilliseconds, bool atPrompt) {
  Present();
  // A wait of 0 never yields: a browser timer of no time still costs about a millisecond.
  if (waitMilliseconds > 0 && !WebEventsWaiting()) {
    WebWaitForEvent(static_cast<int>(waitMilliseconds), atPrompt ? 1 : 0);
  }
  double values[4];
  while (const int kind = WebNextEvent(values)) Handle(kind, values);
  ShowHostPointer();
  Present();
}

void WebHost::Handle(int kind, const double (&values)[4]) {
  switch (kind) {
    case KeyEvent:
      HandleKey({static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1])}, values[2] != 0);
      break;
    case KeyBarPressed:
      pending_.Add({false, {static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1])}});
      break;
    case HelpPressed:
      helpShown_ = !helpShown_;
      break;
    case PointerMoved:
      MoveGamePointer(ScreenPixelOnCanvas(values[0], values[1], values[2], values[3]));
      break;
    case LeftReleased:
      HandleRelease(ScreenPixelOnCanvas(values[0], values[1], values[2], values[3]));
      break;
    case PointerLeft:
      hostPointer_.reset();
      break;
    default:
      break;
  }
}

void WebHost::HandleKey(pc::Keystroke stroke, bool repeat) {
  // Any key closes the help and goes no further; F1 opens it.
  if (helpShown_ ||
      (stroke.Character == HelpKey.Character && stroke.ScanCode == HelpKey.ScanCode)) {
    if (!repeat) helpShown_ = !helpShown_;
    return;
  }
  // Space and Tab held down hurry the pauses: their repeats, and a press while the game is busy
  // rather than asking, reach the game no more than a key the game flushes would.
  if (IsHurryKey(stroke) && (repeat || !promptWaiting_)) return;
  if (stroke.Character == computer::SeatKey.Character &&
      stroke.ScanCode == computer::SeatKey.ScanCode) {
    if (!repeat) computer_.Toggle(Now());
    return;
  }
  pending_.Add({false, stroke});
}

void WebHost::HandleRelease(pc::Point under) {
  MoveGamePointer(under);
  // A click closes the help and does nothing else.
  if (helpShown_) {
    helpShown_ = false;
    return;
  }
  // A click beside the game's box would land on whatever lies at its nearest point.
  if (frontend::OverRange(frontend::GamePointerRange(), under.X, under.Y)) {
    pending_.Add({true, {}, pc::Mouse().X, pc::Mouse().Y});
  }
}

void WebHost::MoveGamePointer(pc::Point under) {
  hostPointer_ = under;
  // Off the game's box its pointer waits at the nearest point of it.
  const pc::Box range = frontend::GamePointerRange();
  const int x = std::clamp(under.X, range.Left, range.Right);
  const int y = std::clamp(under.Y, range.Top, range.Bottom);
  const pc::MouseState& mouse = pc::Mouse();
  if (x != mouse.X || y != mouse.Y) pc::HostMouseMoved(x, y);
}

void WebHost::HandOver(pc::PollKind kind) {
  // The pictures after the title follow it in the background; input waits until they are in, so
  // the game never looks for a picture that is still on its way.
  if (!WebPicturesReady()) return;
  if (computer_.OnTurn()) return HandOverComputerKey();
  if (const std::optional<frontend::PendingInput> input = pending_.TakeFor(kind)) {
    frontend::HandOver(*input);
  }
}

void WebHost::HandOverComputerKey() {
  // The player's keys and clicks meanwhile are not for the computer's hero.
  pending_.Clear();
  if (const std::optional<pc::Keystroke> key = computer_.KeyDue(Now())) {
    frontend::HandOver({false, *key});
  }
}

uint64_t WebHost::Now() const { return static_cast<uint64_t>(emscripten_get_now()); }

void WebHost::Present() {
  const pc::PointerLook pointer = pc::VisiblePointer();
  const uint64_t revision = pc::Display().Revision;
  if (presented_ && revision == presentedRevision_ && pointer == presentedPointer_ &&
      helpShown_ == presentedHelp_) {
    return;
  }
  if (helpShown_) {
    frontend::DrawHelpPage(*frame_, frontend::HelpHost::Page);
  } else {
    pc::ComposeVisibleFrame(*frame_);
  }
  static const auto colours = [] {
    std::array<uint32_t, 16> canvas{};
    std::transform(pc::EgaPalette.begin(), pc::EgaPalette.end(), canvas.begin(), CanvasColour);
    return canvas;
  }();
  std::transform(frame_->begin(), frame_->end(), pixels_->begin(),
                 [](uint8_t index) { return colours[index & 15]; });
  WebPresent(pixels_->data());
  presented_ = true;
  presentedRevision_ = revision;
  presentedPointer_ = pointer;
  presentedHelp_ = helpShown_;
}

void WebHost::ShowHostPointer() {
  // Over the game's box only the game's pointer shows; elsewhere the player's own.
  const bool shown = !hostPointer_ || !frontend::OverRange(frontend::GamePointerRange(),
                                                           hostPointer_->X, hostPointer_->Y);
  if (shown == hostPointerShown_) return;
  WebShowHostPointer(shown ? 1 : 0);
  hostPointerShown_ = shown;
}

}  // namespace web
