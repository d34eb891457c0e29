// A look at a picture file as the game decodes it: pcx-preview IN.pcx OUT.png
#include <cstdio>
#include <string>

#include "frontends/replay/screenshot.h"
#include "platform/display.h"
#include "screen/pcx_reader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pcx-preview IN.pcx OUT.png\n");
    return 2;
  }
  pc::InitDisplay();
  PcxHeaderBytes header;
  const int result = ReadPcxHeader(header, argv[1]);
  if (result != 0) {
    std::fprintf(stderr, "pcx-preview: %s not read (%d)\n", argv[1], result);
    return 1;
  }
  TakeLineBuffers(header);
  DecodePcxPicture(header, argv[1]);
  FreeLineBuffers(header);
  const std::string png = replay::ScreenshotPng();
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 1;
  std::fwrite(png.data(), 1, png.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
