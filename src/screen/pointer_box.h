// The box a prompt keeps the pointer in, and where it puts the pointer first.
#pragma once

#include <optional>

struct PointerPlace {
  int X = 0;
  int Y = 0;
};

struct PointerBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// Confines the pointer to the box, puts it at the place when there is one, and shows it.
void ShowPointerIn(const PointerBox& box, std::optional<PointerPlace> place);
