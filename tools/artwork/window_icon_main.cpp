// runenpfad-icon FILE: writes the game's icon as a 64x64 PNG, each icon pixel 2x2.
#include <png.h>

#include <cstdio>
#include <vector>

#include "pcx_writer.h"
#include "platform/display.h"
#include "window_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: runenpfad-icon FILE\n");
    return 2;
  }
  constexpr int Scale = 2, Size = IconSize * Scale;
  const Icon icon = DrawIcon();
  std::vector<png_byte> rgba(Size * Size * 4);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const int i = (y / Scale) * IconSize + x / Scale;
      const uint32_t rgb = pc::EgaPalette[icon.Colours[i] & 15];
      png_byte* out = &rgba[(y * Size + x) * 4];
      out[0] = static_cast<png_byte>(rgb >> 16);
      out[1] = static_cast<png_byte>(rgb >> 8);
      out[2] = static_cast<png_byte>(rgb);
      out[3] = icon.Opaque[i] ? 255 : 0;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Size;
  image.height = Size;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  std::vector<uint8_t> bytes;
  bool written = png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  if (written) {
    bytes.resize(size);
    written = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
  }
  if (!written || !WriteFile(argv[1], {bytes.begin(), bytes.begin() + size})) {
    std::fprintf(stderr, "runenpfad-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
