// How every front end hands keys and clicks to the emulated PC, and counts the game's time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host.h"
#include "platform/keyboard_buffer.h"

namespace frontend {

// A keystroke or a release waits for the game.
bool InputWaiting();
// Input of the kind the game polls for waits.
bool InputWaiting(pc::PollKind kind);

// A click as the PC sees it: the pointer moved there, the left button pressed and let go.
void HandClickOver(int x, int y);

// The game's clock after a poll: a poll that found no input of the kind it asked for is one
// millisecond of waiting.
void CountPoll(pc::PollKind kind, uint64_t& clock);

// A key or a click the player gave, waiting for the game to ask for it.
struct PendingInput {
  bool IsClick = false;
  pc::Keystroke Key{};
  int X = 0, Y = 0;
};

// Keys and clicks given while the game is busy, kept until it asks, up to a limit as in a PC's
// buffer.
class PendingInputs {
 public:
  explicit PendingInputs(size_t limit) : limit_(limit) {}
  // Dropped when the queue is full.
  void Add(const PendingInput& input);
  // The game drops the keys typed while it was busy; they never reach it.
  void DropKeys();
  // The first input of the kind the game asks for, taken out of the queue. Only that kind: a key
  // handed to a wait for clicks, or a click to a wait for keys, would sit there unread and hold
  // back everything after it.
  std::optional<PendingInput> TakeFor(pc::PollKind kind);
  // Nothing the player gave is kept (the computer plays the hero on turn).
  void Clear() { queue_.clear(); }
  bool Empty() const { return queue_.empty(); }

 private:
  size_t limit_;
  std::deque<PendingInput> queue_;
};

// Hands the input to the PC: the keystroke into the keyboard buffer, or the click.
void HandOver(const PendingInput& input);

}  // namespace frontend
