// The two ways the picture reader can decode, for the tests and the fuzz target that compare them.
#pragma once

#include <string>

enum class PcxDecoding {
  // Codes found many bytes at a time, the four planes of a line written in one pass: the game's
  // way.
  Fast,
  // One byte at a time and one plane at a time, as plainly as the format reads.
  Careful,
};

struct PcxLoad {
  int Result = 0;  // as LoadPcxPicture gives it
  // Lines decoded from the file's data; the lines after them were blanked once the data ran out.
  int LinesFromData = 0;
};

PcxLoad LoadPcxPicture(const std::string& path, PcxDecoding decoding);
