// The browser front end: the emulated PC's screen on the page's canvas, fed by its key and pointer
// events, on one thread that yields to the browser whenever the game waits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "computer/computer_seat.h"
#include "frontends/shared/input_handover.h"
#include "frontends/web/canvas_pixels.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/pointer_overlay.h"

namespace web {

class WebHost : public pc::Host {
 public:
  // The computer plays computerHeroes (1..4), a key each ComputerPace milliseconds.
  WebHost(uint32_t seed, const std::vector<int>& computerHeroes);

  bool StartGraphics() override;
  void Poll(pc::PollKind kind) override;
  void TakeArrivedInput() override;
  void Delay(unsigned milliseconds) override;
  uint32_t RandomSeed() override { return seed_; }
  // Puts the prompt's keys on the page's bar.
  void NotePrompt(const pc::PromptNote& note) override;

 private:
  // Draws what changed, waits up to waitMilliseconds for an event of the page, then handles every
  // event that has arrived.
  void TakeEvents(unsigned waitMilliseconds, bool atPrompt);
  void Handle(int kind, const double (&values)[4]);
  void HandleKey(pc::Keystroke stroke, bool repeat);
  void HandleRelease(pc::Point under);
  void MoveGamePointer(pc::Point under);
  // At a poll that found no input: hands over the first input of the kind the game asks for.
  void HandOver(pc::PollKind kind);
  // The computer's key for its hero's prompt once its pace allows; the player's keys wait not.
  void HandOverComputerKey();
  void Present();
  void ShowHostPointer();
  // The page's clock in milliseconds.
  uint64_t Now() const;

  uint32_t seed_;
  frontend::PendingInputs pending_;
  // The screen pixel under the host pointer while it is over the canvas.
  std::optional<pc::Point> hostPointer_;
  bool hostPointerShown_ = true;
  bool promptWaiting_ = false;
  bool helpShown_ = false;

  std::unique_ptr<pc::Page> frame_ = std::make_unique<pc::Page>();
  std::unique_ptr<std::array<uint32_t, pc::ScreenWidth* pc::ScreenHeight>> pixels_ =
      std::make_unique<std::array<uint32_t, pc::ScreenWidth * pc::ScreenHeight>>();
  bool presented_ = false;
  bool presentedHelp_ = false;
  uint64_t presentedRevision_ = 0;
  pc::PointerLook presentedPointer_;

  unsigned emptyPolls_ = 0;
  uint64_t revisionAtPoll_ = 0;

  computer::ComputerSeat computer_;
};

}  // namespace web
