// A host for in-process tests of the prompts: hands over one queued key or click per poll, the
// way a player types and clicks, and records the texts drawn.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "fake_host.h"
#include "platform/display.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "screen/keyboard_input.h"

namespace scripted {

struct Input {
  enum Kind { Key, ExtendedKey, Click, DoubleClick } What;
  int A = 0;  // the character, the scan code or x
  int B = 0;  // y of a click
};

inline Input Key(uint8_t c) { return {Input::Key, c}; }
inline Input Extended(uint8_t scanCode) { return {Input::ExtendedKey, scanCode}; }
inline Input Click(int x, int y) { return {Input::Click, x, y}; }
// Two releases before the game looks: only prompts that take any number of releases see it.
inline Input DoubleClick(int x, int y) { return {Input::DoubleClick, x, y}; }

struct DrawnText {
  int X, Y, Colour;
  std::string Text;
};

class ScriptedHost : public FakeHost {
 public:
  explicit ScriptedHost(std::vector<Input> inputs) : queue_(inputs.begin(), inputs.end()) {
    pc::InitDisplay();
    pc::ClearKeyboardBuffer();
    ResetKeyboardInput();
    pc::ResetMouseDriver();
    LastKey = 0;
  }

  void Poll(pc::PollKind kind) override {
    FakeHost::Poll(kind);
    if (pc::KeystrokeWaiting() || pc::Mouse().ReleaseCount != 0) return;
    if (queue_.empty()) {
      // A prompt still waiting when the input is used up would wait for ever.
      if (++idlePolls_ > 1000) throw std::runtime_error("the prompt is still waiting");
      return;
    }
    const Input input = queue_.front();
    queue_.pop_front();
    switch (input.What) {
      case Input::Key:
        pc::PushKeystroke({static_cast<uint8_t>(input.A), 0});
        break;
      case Input::ExtendedKey:
        pc::PushKeystroke({0, static_cast<uint8_t>(input.A)});
        break;
      case Input::DoubleClick:
        Release(input);
        [[fallthrough]];
      case Input::Click:
        Release(input);
        break;
    }
  }

  void NoteText(int x, int y, int colour, std::string_view cp437) override {
    Drawn.push_back({x, y, colour, std::string(cp437)});
  }

  bool UsedUp() const { return queue_.empty(); }

  std::vector<DrawnText> Drawn;

 private:
  static void Release(const Input& input) {
    pc::HostMouseMoved(input.A, input.B);
    pc::HostLeftButton(true);
    pc::HostLeftButton(false);
  }

  std::deque<Input> queue_;
  int idlePolls_ = 0;
};

}  // namespace scripted
