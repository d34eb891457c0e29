// A look at a picture file as the game decodes it, stretched to the 4:3 of the monitor it was made
// for: pcx-preview IN.pcx OUT.png [LEFT TOP WIDTH HEIGHT ZOOM] (the optional box is cut out and
// enlarged, for a close look at the pixels).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "screen/pcx_reader.h"

namespace {

// 350 lines shown on a 4:3 screen are as high as 480 square pixels would be.
constexpr int MonitorHeight = 480;

struct Box {
  int Left = 0, Top = 0, Width = pc::ScreenWidth, Height = pc::ScreenHeight, Zoom = 1;
};

bool ReadBox(char** argv, Box& box) {
  box = {std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
         std::atoi(argv[4])};
  return box.Left >= 0 && box.Top >= 0 && box.Width > 0 && box.Height > 0 &&
         box.Left + box.Width <= pc::ScreenWidth && box.Top + box.Height <= pc::ScreenHeight &&
         box.Zoom >= 1 && box.Zoom <= 16;
}

}  // namespace

int main(int argc, char** argv) {
  Box box;
  if ((argc != 3 && argc != 8) || (argc == 8 && !ReadBox(argv + 3, box))) {
    std::fprintf(stderr, "usage: pcx-preview IN.pcx OUT.png [LEFT TOP WIDTH HEIGHT ZOOM]\n");
    return 2;
  }
  pc::InitDisplay();
  const int result = LoadPcxPicture(argv[1]);
  if (result != 0) {
    std::fprintf(stderr, "pcx-preview: %s not read (%d)\n", argv[1], result);
    return 1;
  }

  // Each line of the picture is as high as 480 / 350 square pixels: an output row takes the
  // colours of the lines it overlaps, weighted by how much of it each one covers.
  const pc::Page& page = pc::Display().Pages[0];
  const int width = box.Width * box.Zoom;
  const int height = box.Height * MonitorHeight / pc::ScreenHeight * box.Zoom;
  std::vector<png_byte> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const double from = double(y) * box.Height / height, to = double(y + 1) * box.Height / height;
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      for (int line = static_cast<int>(from); line < to && line < box.Height; ++line) {
        const double share = std::min<double>(line + 1, to) - std::max<double>(line, from);
        const uint32_t colour =
            pc::EgaPalette[page[(box.Top + line) * pc::ScreenWidth + box.Left + x / box.Zoom]];
        for (int c = 0; c < 3; ++c) sum[c] += share * ((colour >> (16 - 8 * c)) & 0xFF);
      }
      for (int c = 0; c < 3; ++c) {
        rgb[(static_cast<size_t>(y) * width + x) * 3 + c] =
            static_cast<png_byte>(std::lround(sum[c] / (to - from)));
      }
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, argv[2], 0, rgb.data(), 0, nullptr)) {
    std::fprintf(stderr, "pcx-preview: %s\n", image.message);
    return 1;
  }
  return 0;
}
