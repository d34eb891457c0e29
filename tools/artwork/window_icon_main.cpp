// runenpfad-icon FILE [SIZE]: writes the game's icon as a PNG of SIZE x SIZE pixels (64 unless
// given; 16 to 256): larger ones with each icon pixel a square of whole pixels, 48 with the
// icon's pixels one or two wide, 16 with each pixel the mean of four.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pcx_writer.h"
#include "platform/display.h"
#include "window_icon.h"

namespace {

struct Rgba {
  unsigned R = 0, G = 0, B = 0, A = 0;
};

Rgba IconPixel(const Icon& icon, int x, int y) {
  const int i = y * IconSize + x;
  const uint32_t rgb = pc::EgaPalette[icon.Colours[i] & 15];
  if (!icon.Opaque[i]) return {};
  return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, 255};
}

// The icon's pixel (or, below its own size, the mean of those) under pixel (x, y) of the PNG.
Rgba PixelAt(const Icon& icon, int size, int x, int y) {
  if (size >= IconSize) return IconPixel(icon, x * IconSize / size, y * IconSize / size);
  const int step = IconSize / size;
  Rgba sum;
  for (int dy = 0; dy < step; ++dy) {
    for (int dx = 0; dx < step; ++dx) {
      const Rgba p = IconPixel(icon, x * step + dx, y * step + dy);
      // Weighted by cover, so that the desktop's colour does not darken the rim.
      sum = {sum.R + p.R * p.A, sum.G + p.G * p.A, sum.B + p.B * p.A, sum.A + p.A};
    }
  }
  if (sum.A == 0) return {};
  return {sum.R / sum.A, sum.G / sum.A, sum.B / sum.A, sum.A / static_cast<unsigned>(step * step)};
}

}  // namespace

int main(int argc, char** argv) {
  const int side = argc == 3 ? std::atoi(argv[2]) : 64;
  if ((argc != 2 && argc != 3) || side < 16 || side > 256 || IconSize % std::min(side, IconSize)) {
    std::fprintf(stderr, "usage: runenpfad-icon FILE [SIZE: 16 to 256]\n");
    return 2;
  }
  const Icon icon = DrawIcon();
  std::vector<png_byte> rgba(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Rgba p = PixelAt(icon, side, x, y);
      png_byte* out = &rgba[(static_cast<size_t>(y) * side + x) * 4];
      out[0] = static_cast<png_byte>(p.R);
      out[1] = static_cast<png_byte>(p.G);
      out[2] = static_cast<png_byte>(p.B);
      out[3] = static_cast<png_byte>(p.A);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(side);
  image.height = static_cast<png_uint_32>(side);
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
