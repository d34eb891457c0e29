// PNG pictures of what the screen shows.
#include "frontends/shared/screenshot.h"

#include <png.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/display.h"
#include "platform/pointer_overlay.h"

namespace frontend {

namespace {

// The PNG of the image, in memory.
std::string WritePng(png_image& image, const void* pixels, const void* colourMap) {
  // libpng is called twice: with no buffer it only works out the size, then it fills the buffer of
  // that size. The row stride of 0 means rows packed without padding.
  png_alloc_size_t size = 0;
  std::string bytes;
  bool written = png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colourMap);
  if (written) {
    bytes.resize(size);
    written = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colourMap);
  }
  if (!written) throw std::runtime_error(std::string("PNG: ") + image.message);
  // The second call sets size to the bytes it really wrote.
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string RgbPng(int width, int height, const uint32_t* pixels) {
  // The cast comes first so that the whole product is reckoned in size_t, not int.
  std::vector<png_byte> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // The casts keep the low eight bits: 0x12AB34 gives 0x12, 0xAB, 0x34.
    rgb[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(pixels[i]);
  }
  // libpng's simplified interface wants the structure zeroed before its version and size are set.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return WritePng(image, rgb.data(), nullptr);
}

std::string ScreenshotPng() {
  // Being static, the one frame is shared by all calls, so two must not run at once.
  static pc::Page frame;  // too large for the stack
  pc::ComposeVisibleFrame(frame);

  std::array<png_byte, 3 * 16> colourMap{};
  for (size_t i = 0; i < pc::EgaPalette.size(); ++i) {
    colourMap[3 * i] = static_cast<png_byte>(pc::EgaPalette[i] >> 16);
    colourMap[3 * i + 1] = static_cast<png_byte>(pc::EgaPalette[i] >> 8);
    colourMap[3 * i + 2] = static_cast<png_byte>(pc::EgaPalette[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = pc::ScreenWidth;
  image.height = pc::ScreenHeight;
  // The frame's bytes are already palette indices, so they go in unconverted, with the colours in
  // the map beside them.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = pc::EgaPalette.size();
  return WritePng(image, frame.data(), colourMap.data());
}

}  // namespace frontend
