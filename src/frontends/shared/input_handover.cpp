// How every front end hands keys and clicks to the emulated PC, and counts the game's time.
#include "frontends/shared/input_handover.h"

#include <algorithm>

#include "platform/mouse_driver.h"

namespace frontend {

// Passes the player's keys and clicks to the emulated PC as the game polls for them. PendingInputs
// holds what came early, TakeFor picks the next input of the polled kind, and HandOver delivers
// it. CountPoll looks at what is waiting at that moment, so input delivered before it keeps the
// clock still.
bool InputWaiting() { return pc::KeystrokeWaiting() || pc::Mouse().ReleaseCount > 0; }

bool InputWaiting(pc::PollKind kind) {
  return kind == pc::PollKind::Keyboard ? pc::KeystrokeWaiting() : pc::Mouse().ReleaseCount > 0;
}

void HandClickOver(int x, int y) {
  pc::HostMouseMoved(x, y);
  pc::HostLeftButton(true);
  pc::HostLeftButton(false);
}

void CountPoll(pc::PollKind kind, uint64_t& clock) {
  if (!InputWaiting(kind)) ++clock;
}

void PendingInputs::Add(const PendingInput& input) {
  // When full, the new input is lost and the older ones stay.
  if (queue_.size() < limit_) queue_.push_back(input);
}

void PendingInputs::DropKeys() {
  std::erase_if(queue_, [](const PendingInput& input) { return !input.IsClick; });
}

std::optional<PendingInput> PendingInputs::TakeFor(pc::PollKind kind) {
  const bool click = kind == pc::PollKind::Mouse;
  const auto next = std::find_if(queue_.begin(), queue_.end(), [click](const PendingInput& input) {
    return input.IsClick == click;
  });
  if (next == queue_.end()) return std::nullopt;
  // Copied first, because erase invalidates the iterator.
  const PendingInput input = *next;
  queue_.erase(next);
  return input;
}

void HandOver(const PendingInput& input) {
  if (input.IsClick) {
    HandClickOver(input.X, input.Y);
  } else {
    pc::PushKeystroke(input.Key);
  }
}

}  // namespace frontend
