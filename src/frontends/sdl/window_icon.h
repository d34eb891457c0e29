// The window's icon, read from the PNG the artwork generator draws.
#pragma once

#include <string>

struct SDL_Surface;

namespace window {

// The picture as a surface for SDL_SetWindowIcon, or nullptr when the file cannot be read.
SDL_Surface* LoadWindowIcon(const std::string& pngFile);

}  // namespace window
