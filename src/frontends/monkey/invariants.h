// The rules of the game that the monkey checks after every input of its random sessions.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace monkey {

// What the monkey has seen beside the game's globals when it checks.
struct Watch {
  // The turn loop has shown whose turn it is and waits for a command.
  bool AtCommandPrompt = false;
  // The heroes at the check before, unless a load or a new game has replaced them since.
  std::array<PlayerRecord, MaxPlayers + 1> Before{};
  bool BeforeKept = false;
  // The slot files that the save command has just written.
  std::vector<std::string> SavedFiles;
};

enum class Moment {
  EveryInput,
  CommandPrompt,
  AfterSave,  // at the question after the save command, with Watch::SavedFiles
};

struct Invariant {
  const char* Rule;  // what must hold, as a report names it
  Moment When;
  // Nothing while the rule holds; else what exactly is broken, or "" when the rule says it all.
  std::optional<std::string> (*Broken)(const Watch& watch);
};

// Every rule, in the order they are checked.
std::span<const Invariant> Invariants();

// The first rule that the game breaks at this moment, with what exactly is broken after a colon
// where the rule covers many (the table of a game's limits); empty while the game keeps them.
std::string BrokenInvariant(Moment moment, const Watch& watch);

}  // namespace monkey
