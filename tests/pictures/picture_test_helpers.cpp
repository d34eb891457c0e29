// Helpers for the picture tests.
#include "picture_test_helpers.h"

#include <fstream>

#include "platform/display.h"
#include "screen/pcx_format.h"
#include "screen/picture_numbers.h"

// Builds the files that the picture tests feed to the loader and reads the result back.
// CraftedFile puts a header before image data that Runs and operator+ have put together, and
// WritePicture stores the file under the name PictureFileName gives. PlaneBytes then turns page 0
// back into plane bytes, so that a test can compare them with what it encoded.
void WritePicture(const TempFolder& folder, int number, const std::vector<uint8_t>& bytes) {
  std::ofstream out(folder.Path() + "/" + PictureFileName(number), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> CraftedFile(const CraftedHeader& fields, const std::vector<uint8_t>& data) {
  PcxHeaderBytes header{};
  header[PcxManufacturerAt] = 10;
  header[PcxVersionAt] = fields.Version;
  header[PcxEncodingAt] = fields.Encoding;
  header[PcxBitsPerPixelAt] = 1;
  SetPcxWord(header, PcxYMinAt, fields.YMin);
  SetPcxWord(header, PcxXMaxAt, 639);
  SetPcxWord(header, PcxYMaxAt, fields.YMax);
  header[PcxPlanesAt] = fields.Planes;
  SetPcxWord(header, PcxBytesPerLineAt, fields.BytesPerLine);
  std::vector<uint8_t> file(header.begin(), header.end());
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

std::vector<uint8_t> Runs(uint8_t value, int count) {
  std::vector<uint8_t> bytes;
  for (; count > 0; count -= 63) {
    // Six bits hold the count: 80 bytes become 0xFF for 63 and 0xD1 for 17. A count of 0 does not
    // get here and gives no bytes.
    bytes.push_back(static_cast<uint8_t>(0xC0 | (count < 63 ? count : 63)));
    bytes.push_back(value);
  }
  return bytes;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<uint8_t> PlaneBytes(int line, int plane) {
  std::vector<uint8_t> bytes(pc::BytesPerPlaneLine, 0);
  const pc::Page& page = pc::Display().Pages[0];
  for (int x = 0; x < pc::ScreenWidth; ++x) {
    if ((page[line * pc::ScreenWidth + x] >> plane) & 1) {
      // Bit 7 is the leftmost pixel: x = 10 sets 0x20 in byte 1.
      bytes[x / 8] = static_cast<uint8_t>(bytes[x / 8] | (0x80 >> (x % 8)));
    }
  }
  return bytes;
}

void PictureHost::NotePicture(int number, bool found) {
  Pictures.emplace_back(number, found);
  VisualPagesDuringLoad.push_back(pc::Display().VisualPage);
}
