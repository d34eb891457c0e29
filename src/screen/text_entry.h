// A line typed one key at a time: the hero's name on the message line, the bank's amount.
#pragma once

#include <cstdint>
#include <string>

struct TextEntry {
  // Screen position of the first character's cell; character k is drawn at X + 8k.
  int X = 0;
  int Y = 0;
  int MaxLength = 0;
  // The characters the entry takes; every other key is ignored.
  bool (*Takes)(uint8_t c) = nullptr;
  int TextColour = 0;
  // The colour a full block blots out a removed character with.
  int BlankColour = 0;
  // Whether Backspace on an empty entry still blots out the first cell.
  bool BlankWhenEmpty = false;
};

// Reads keys into the entry until Enter with at least one character, or until it is full. Each
// character is drawn as it is typed; Backspace removes the last one and blots out its cell.
// LastKey holds the last key read. Does not flush the keyboard first.
std::string EnterText(const TextEntry& entry);
