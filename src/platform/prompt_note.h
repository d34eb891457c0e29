// What the prompt now waiting asks for: its kind and the keys that answer it, for a host that
// shows them as buttons or answers them itself.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pc {

enum class PromptKind {
  None,       // no prompt waits: the last one has ended
  Command,    // the turn loop's command: a letter or a toolbar button
  Direction,  // a step of the walk: an arrow key or the arrow pad
  Action,     // fight, duel or toll field: a letter or toolbar buttons 5 to 8
  Menu,       // a menu line or a price list line, by key or by click on its row
  YesNo,      // "J" or "N"
  Wait,       // any key or click goes on
  TimedWait,  // a pause that a key (and, where noted, a click) ends early
  Text,       // a typed line, ended by Enter or by its full length
};

struct PromptKey {
  // The character typed; for an extended key the scan code that follows its 0.
  uint8_t Key = 0;
  bool Extended = false;
  // A short German name of what the key does, in code page 437; empty where the prompt gives none.
  std::string_view Label{};
};

// Valid until the next note: a host that keeps it copies what it needs.
struct PromptNote {
  PromptKind Kind = PromptKind::None;
  // The keys that answer; empty where any key does (the waits) or where characters are typed.
  std::span<const PromptKey> Keys{};
  // Whether a click can answer.
  bool Clicks = true;
};

}  // namespace pc
