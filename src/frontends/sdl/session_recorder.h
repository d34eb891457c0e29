// Writes what a player does in the window as a replay script that plays the same session headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "platform/keyboard_buffer.h"

namespace window {

// The script follows the replay's timing: a command is carried out when the game polls and finds
// no input waiting, and an idle counts game time from the poll where its command was reached.
// The window calls NoInputWaiting at each such poll, then the input it hands over there.
class SessionRecorder {
 public:
  // Starts the script with the seed and every slot file of the saves folder.
  SessionRecorder(std::ostream& out, uint32_t seed, const std::filesystem::path& savesFolder);

  void NoInputWaiting(uint64_t clock);
  void PointerMoved(uint64_t clock, int x, int y);
  void Key(uint64_t clock, pc::Keystroke key);
  void Click(uint64_t clock, int x, int y);
  // The window was closed; the replay ends at the same poll.
  void End(uint64_t clock);
  // The game ended by itself at this time; the replay must not stop at a poll before.
  void GameEnded(uint64_t clock);

 private:
  // An idle up to the clock, unless the command is reached at that poll anyway.
  void WaitUntil(uint64_t clock);
  void Line(const std::string& line);

  std::ostream& out_;
  uint64_t reachedAt_ = 0;
  // After input is handed over, the next command is reached at the next poll without input.
  bool handedOver_ = true;
  bool ended_ = false;
};

}  // namespace window
