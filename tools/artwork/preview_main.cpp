// A look at a picture file as the game decodes it, stretched to the 4:3 of the monitor it was made
// for: pcx-preview IN.pcx OUT.png [LEFT TOP WIDTH HEIGHT ZOOM] (the optional box is cut out and
// enlarged, for a close look at the pixels).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/replay/screenshot.h"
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

  const pc::Page& page = pc::Display().Pages[0];
  const int width = box.Width * box.Zoom;
  const int height = box.Height * MonitorHeight / pc::ScreenHeight * box.Zoom;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int line = box.Top + y * box.Height / height;
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<size_t>(y) * width + x] =
          page[line * pc::ScreenWidth + box.Left + x / box.Zoom];
    }
  }
  const std::string png = replay::EgaPng(pixels.data(), width, height);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 1;
  std::fwrite(png.data(), 1, png.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
