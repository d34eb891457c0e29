// PNG pictures of what the screen shows.
#pragma once

#include <cstdint>
#include <string>

namespace replay {

// The visible page with the pointer, in the EGA colours, as the bytes of a 640x350 PNG.
std::string ScreenshotPng();

// Any width x height image of EGA colour indices, one byte a pixel row by row, as PNG bytes.
std::string EgaPng(const uint8_t* pixels, int width, int height);

}  // namespace replay
