// The one PCX encoder: writes a picture in the kind the game reads.
#include "pcx_writer.h"

#include <array>
#include <cstdio>

#include "platform/display.h"
#include "screen/pcx_format.h"

namespace {

// Turns a sixteen-colour canvas into a PCX file in memory and saves byte vectors to disk. The
// encoder starts with a fixed 4-plane header, then walks the picture from top to bottom, splitting
// each line into four one-bit planes and run-length coding each plane line on its own. Saving is a
// separate step that knows nothing of the format.
constexpr uint8_t ZSoftManufacturer = 10;
constexpr uint8_t Version = 5;
constexpr uint8_t RunLengthCoded = 1;
constexpr int Planes = 4;
constexpr int LineBytes = PictureWidth / 8;
constexpr int LongestRun = PcxRunLengthMask;
constexpr int HorizontalDpiAt = 12;
constexpr int VerticalDpiAt = 14;
constexpr int PaletteInfoAt = 68;

PcxHeaderBytes Header() {
  PcxHeaderBytes header{};
  header[PcxManufacturerAt] = ZSoftManufacturer;
  header[PcxVersionAt] = Version;
  header[PcxEncodingAt] = RunLengthCoded;
  header[PcxBitsPerPixelAt] = 1;
  SetPcxWord(header, PcxXMaxAt, PictureWidth - 1);
  SetPcxWord(header, PcxYMaxAt, PictureHeight - 1);
  SetPcxWord(header, HorizontalDpiAt, PictureWidth);
  SetPcxWord(header, VerticalDpiAt, PictureHeight);
  // The game ignores the palette; other viewers show the screen's own colours from it.
  for (int colour = 0; colour < 16; ++colour) {
    const uint32_t rgb = pc::EgaPalette[colour];
    header[PcxPaletteAt + 3 * colour] = static_cast<uint8_t>(rgb >> 16);
    header[PcxPaletteAt + 3 * colour + 1] = static_cast<uint8_t>(rgb >> 8);
    header[PcxPaletteAt + 3 * colour + 2] = static_cast<uint8_t>(rgb);
  }
  header[PcxPlanesAt] = Planes;
  SetPcxWord(header, PcxBytesPerLineAt, LineBytes);
  SetPcxWord(header, PaletteInfoAt, 1);
  return header;
}

// Packs bit `plane` of each colour, leftmost pixel in the highest bit: x = 10 lands in byte 1 as
// 0x80 >> 2 = 0x20.
std::array<uint8_t, LineBytes> PlaneLine(const Canvas& canvas, int y, int plane) {
  std::array<uint8_t, LineBytes> bytes{};
  for (int x = 0; x < PictureWidth; ++x) {
    if ((canvas.At(x, y) >> plane) & 1) bytes[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  return bytes;
}

void AppendRuns(std::vector<uint8_t>& out, const std::array<uint8_t, LineBytes>& bytes) {
  for (int i = 0; i < LineBytes;) {
    int run = 1;
    while (i + run < LineBytes && run < LongestRun && bytes[i + run] == bytes[i]) ++run;
    // A lone byte with both marker bits set would be read as a count, so 0xC5 goes out as 0xC1
    // 0xC5. Eighty equal bytes exceed the longest run and split into 63 and 17.
    if (run > 1 || (bytes[i] & PcxRunMarker) == PcxRunMarker) {
      out.push_back(static_cast<uint8_t>(PcxRunMarker | run));
    }
    out.push_back(bytes[i]);
    i += run;
  }
}

}  // namespace

std::vector<uint8_t> EncodePcx(const Canvas& canvas) {
  const PcxHeaderBytes header = Header();
  std::vector<uint8_t> out(header.begin(), header.end());
  for (int y = 0; y < PictureHeight; ++y) {
    for (int plane = 0; plane < Planes; ++plane) AppendRuns(out, PlaneLine(canvas, y, plane));
  }
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing comes first in the test so that the file is closed even after a short write; buffered
  // data may also fail only here.
  return std::fclose(file) == 0 && written;
}
