// A host for in-process tests of the prompts: hands over one queued key or click per poll, the
// way a player types and clicks, and records the texts drawn.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontends/shared/input_handover.h"
#include "platform/display.h"
#include "platform/keyboard_buffer.h"
#include "platform/prompt_note.h"
#include "screen/keyboard_input.h"
#include "screen/power_on.h"
#include "support/fake_host.h"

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

// A prompt note as the host kept it: its keys written as "key label" pairs, one per line, a key
// beyond the printable ones by its number, an extended key as "0 " and its scan code.
struct NotedPrompt {
  pc::PromptKind Kind = pc::PromptKind::None;
  std::string Keys;
  bool Clicks = true;
};

struct DrawnText {
  int X, Y, Colour;
  std::string Text;
};

class ScriptedHost : public FakeHost {
 public:
  explicit ScriptedHost(std::vector<Input> inputs) : queue_(inputs.begin(), inputs.end()) {
    // The machine and the game as a run starts them.
    PowerOn();
    ResetGameState();
  }

  void Poll(pc::PollKind kind) override {
    FakeHost::Poll(kind);
    AtPolls.push_back(Prompt);
    if (frontend::InputWaiting()) return;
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

  void NotePrompt(const pc::PromptNote& note) override {
    Prompt = {note.Kind, "", note.Clicks};
    for (const pc::PromptKey& key : note.Keys) {
      const bool printable = key.Key > ' ' && key.Key < 127;
      Prompt.Keys +=
          (key.Extended ? "0 " : "") +
          (printable ? std::string(1, static_cast<char>(key.Key)) : std::to_string(key.Key)) + " " +
          std::string(key.Label) + "\n";
    }
  }

  bool UsedUp() const { return queue_.empty(); }

  std::vector<DrawnText> Drawn;
  // The prompt last noted, and the one noted at each poll.
  NotedPrompt Prompt;
  std::vector<NotedPrompt> AtPolls;

 private:
  static void Release(const Input& input) { frontend::HandClickOver(input.A, input.B); }

  std::deque<Input> queue_;
  int idlePolls_ = 0;
};

}  // namespace scripted
