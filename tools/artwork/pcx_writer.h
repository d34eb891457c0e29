// The one PCX encoder: writes a picture in the kind the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

// Version 5, run-length coded, 4 planes of 80 bytes a line, 350 lines. A byte of 192 or more
// is always written as a run, of 1 if need be, and no run crosses the end of a plane line.
std::vector<uint8_t> EncodePcx(const Canvas& canvas);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
