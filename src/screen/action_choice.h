// The action of a dialog over the map, chosen by its letter or by a toolbar button.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/interaction.h"
#include "screen/pointer_box.h"

struct ActionPrompt {
  // The action letters that count, out of K (button 5), Z (6), H (7) and F (8).
  std::string_view Actions{};
  ReleaseRule Release = ReleaseRule::Any;
  // When given, every click moves this place to where it happened; with PlaceEachWait the
  // pointer is also put there before each wait.
  pc::Point* Place = nullptr;
  bool PlaceEachWait = false;
};

// Waits for one of the prompt's actions: a letter in either case, or a click on its toolbar
// button. An extended key is taken whole and means nothing. Returns the letter, also in LastKey.
uint8_t ChooseAction(const ActionPrompt& prompt);
