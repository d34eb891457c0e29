// Writes what a player does in the window as a replay script.
#include "frontends/sdl/session_recorder.h"

#include <string>

#include "frontends/shared/key_names.h"
#include "frontends/shared/script_version.h"
#include "frontends/shared/slot_block.h"
#include "saves/slot_files.h"

namespace window {

SessionRecorder::SessionRecorder(std::ostream& out, uint32_t seed,
                                 const std::filesystem::path& savesFolder)
    : out_(out) {
  Line("version " + std::to_string(frontend::ScriptVersion));
  Line("# recorded in the runenpfad window; play it with runenpfad-replay");
  Line("seed " + std::to_string(seed));
  // The saved games as they are now, so that the replay loads the same ones in any folder.
  for (const char letter : FoundSlots(savesFolder)) {
    if (const auto bytes = ReadSlotFile(savesFolder, letter)) {
      out_ << frontend::SlotBlock(letter, *bytes) << std::flush;
    }
  }
}

void SessionRecorder::NoInputWaiting(uint64_t clock) {
  if (!handedOver_) return;
  handedOver_ = false;
  reachedAt_ = clock;
}

void SessionRecorder::PointerMoved(uint64_t clock, int x, int y) {
  WaitUntil(clock);
  Line("move " + std::to_string(x) + " " + std::to_string(y));
}

void SessionRecorder::Key(uint64_t clock, pc::Keystroke key) {
  WaitUntil(clock);
  Line("key " + frontend::KeyWritten(key));
  handedOver_ = true;
}

void SessionRecorder::Click(uint64_t clock, int x, int y) {
  WaitUntil(clock);
  Line("click " + std::to_string(x) + " " + std::to_string(y));
  handedOver_ = true;
}

void SessionRecorder::End(uint64_t clock) {
  NoInputWaiting(clock);
  WaitUntil(clock);
  Line("# the window was closed");
  ended_ = true;
}

void SessionRecorder::GameEnded(uint64_t clock) {
  if (ended_) return;
  NoInputWaiting(clock);
  WaitUntil(clock + 1);
  Line("# the game ended");
  ended_ = true;
}

void SessionRecorder::WaitUntil(uint64_t clock) {
  if (clock > reachedAt_) Line("idle " + std::to_string(clock - reachedAt_));
  reachedAt_ = clock;
}

void SessionRecorder::Line(const std::string& line) {
  // Each line goes out at once, so a session that ends badly still leaves its recording.
  out_ << line << '\n' << std::flush;
}

}  // namespace window
