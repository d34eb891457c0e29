// PNG pictures of what the screen shows.
#pragma once

#include <string>

namespace frontend {

// The visible page with the pointer, in the EGA colours, as the bytes of a 640x350 PNG.
std::string ScreenshotPng();

}  // namespace frontend
