// PNG pictures of what the screen shows.
#pragma once

#include <cstdint>
#include <string>

namespace frontend {

// The visible page with the pointer, in the EGA colours, as the bytes of a 640x350 PNG.
std::string ScreenshotPng();

// The bytes of a PNG of width x height pixels given as 0xRRGGBB, line by line from the top.
std::string RgbPng(int width, int height, const uint32_t* pixels);

}  // namespace frontend
