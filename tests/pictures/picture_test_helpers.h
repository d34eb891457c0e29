// Helpers for the picture tests: picture files, crafted PCX files, a noting host, plane bytes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/fake_host.h"
#include "support/temp_folder.h"

// Writes the bytes as picture `number` into the folder.
void WritePicture(const TempFolder& folder, int number, const std::vector<uint8_t>& bytes);

// The header fields a crafted file sets; the rest of the 128 bytes stay zero.
struct CraftedHeader {
  uint8_t Version = 5;
  uint8_t Encoding = 1;
  uint16_t YMin = 0;
  uint16_t YMax = 0;
  uint8_t Planes = 4;
  uint16_t BytesPerLine = 80;
};

// The header followed by the image data as given.
std::vector<uint8_t> CraftedFile(const CraftedHeader& header, const std::vector<uint8_t>& data);

// `count` copies of `value` as runs of at most 63, for filling out crafted data.
std::vector<uint8_t> Runs(uint8_t value, int count);
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b);

// The 80 bytes of one plane of one line of page 0, as the plane writes would have put them.
std::vector<uint8_t> PlaneBytes(int line, int plane);

// Notes every picture the game loads, and which page was shown while it was loaded.
class PictureHost : public FakeHost {
 public:
  void NotePicture(int number, bool found) override;
  std::vector<std::pair<int, bool>> Pictures;
  std::vector<int> VisualPagesDuringLoad;
};
