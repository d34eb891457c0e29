// What a front end provides to the emulated PC: input, presentation, time.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/prompt_note.h"

namespace pc {

// What the game was asking when it polled.
enum class PollKind { Keyboard, Mouse };

class Host {
 public:
  virtual ~Host() = default;
  // Opens the screen; false when no graphics can be had.
  virtual bool StartGraphics() = 0;
  // Moves pending host input into the keyboard buffer and the mouse driver and keeps the
  // screen presented. Called by every poll of the game; a host may block briefly when the
  // game keeps polling without finding input.
  virtual void Poll(PollKind kind) = 0;
  // Moves host input that has already arrived into the models, without waiting. Not a poll: the
  // game is dropping typed-ahead keys, not looking for input.
  virtual void TakeArrivedInput() {}
  virtual void Delay(unsigned milliseconds) = 0;
  // The seed the game's random generator takes when a game starts.
  virtual uint32_t RandomSeed() = 0;
  // Notes for hosts that record what happened; the window ignores them.
  virtual void NoteText(int x, int y, int colour, std::string_view cp437) {
    (void)x, (void)y, (void)colour, (void)cp437;
  }
  virtual void NotePicture(int number, bool found) { (void)number, (void)found; }
  // What the prompt that starts waiting accepts, and a note of kind None when it is over. Carries
  // nothing of the heroes: a host that needs them reads the game state.
  virtual void NotePrompt(const PromptNote& note) { (void)note; }
};

// Thrown by a host to end the program at once from any prompt (window closed, script used up).
struct PowerOff {
  int ExitCode = 0;
};

// The host that drives the PC; nullptr plugs the null host back in: no screen to start, no input,
// no time. Nothing can ever arrive there, so a poll powers the PC off (exit code 1) rather than
// wait for ever.
void SetHost(Host* host);
Host& CurrentHost();

}  // namespace pc
