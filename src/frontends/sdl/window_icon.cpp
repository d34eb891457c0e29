// The window's icon, read from the PNG the artwork generator draws.
#include "frontends/sdl/window_icon.h"

#include <SDL.h>
#include <png.h>

namespace window {

namespace {
// An icon larger than this is no icon of ours.
constexpr png_uint_32 LargestIcon = 256;
}  // namespace

SDL_Surface* LoadWindowIcon(const std::string& pngFile) {
  if (pngFile.empty()) return nullptr;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, pngFile.c_str())) return nullptr;
  if (image.width == 0 || image.height == 0 || image.width > LargestIcon ||
      image.height > LargestIcon) {
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    png_image_free(&image);
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace window
