// The box a prompt keeps the pointer in, and where it puts the pointer first.
#pragma once

#include <optional>

#include "platform/geometry.h"

// Confines the pointer to the box, puts it at the place when there is one, and shows it.
void ShowPointerIn(const pc::Box& box, std::optional<pc::Point> place);
