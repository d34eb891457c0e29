// The EGA screen of the emulated PC: two pages of colour indices and the drawing primitives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ega_colours.h"
#include "platform/geometry.h"

namespace pc {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 350;
inline constexpr Box WholeScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
inline constexpr int PageCount = 2;
inline constexpr int BytesPerPlaneLine = ScreenWidth / 8;

// Colour index per pixel, row by row.
using Page = std::array<uint8_t, ScreenWidth * ScreenHeight>;

// The standard EGA palette as 0xRRGGBB.
extern const std::array<uint32_t, 16> EgaPalette;

enum class PutMode { Replace, ExclusiveOr };

struct Viewport {
  int Left = 0, Top = 0, Right = ScreenWidth - 1, Bottom = ScreenHeight - 1;
  bool Clip = true;
};

struct DisplayState {
  // Kept apart from the rest, in storage that starts blank: the program file holds none of it.
  std::array<Page, PageCount>& Pages;
  int VisualPage = 0;
  int ActivePage = 0;  // the page that drawing goes to
  Viewport View{};
  uint8_t Colour = White;
  uint8_t FillColour = White;
  int LineThickness = 1;  // 1 or 3
  // Counts every change of what the screen shows, so a front end presents only when needed.
  uint64_t Revision = 0;
};

DisplayState& Display();

// Clears both pages, resets viewport, colours and line style.
void InitDisplay();

int GetMaxX();
int GetMaxY();
void SetVisualPage(int page);
void SetActivePage(int page);
// Moves the origin to (left, top); with clip, drawing outside the rectangle is dropped.
void SetViewPort(int left, int top, int right, int bottom, bool clip);
void SetColor(int colour);
void SetSolidFill(int colour);
void SetLineThickness(int thickness);

void PutPixel(int x, int y, int colour);
uint8_t GetPixel(int x, int y);
// Filled rectangle in the fill colour, no outline.
void Bar(int left, int top, int right, int bottom);
// Outline in the current colour and line thickness; a thick line is three lines centred on it.
void Rectangle(int left, int top, int right, int bottom);
// Text in the 8x8 font and the current colour; only the glyphs' set pixels are drawn.
// The text is code page 437 bytes.
void OutTextXY(int x, int y, std::string_view cp437);

// Screen images: a 4-byte header (width and height as 16-bit little-endian) and one byte per pixel.
unsigned ImageSize(int left, int top, int right, int bottom);
void GetImage(int left, int top, int right, int bottom, std::vector<uint8_t>& image);
void PutImage(int left, int top, const std::vector<uint8_t>& image, PutMode mode);

// EGA write mode 0 with a map mask: each byte sets one plane bit of 8 pixels of page 0's line.
void WritePlaneLine(int line, int plane, const uint8_t* bytes, int count);
// The first 80 bytes of each of planes 0 to planes - 1 of one line in one pass: plane p's bytes
// start at bytes + p * stride. The bits of the other planes are kept.
void WritePlaneLines(int line, const uint8_t* bytes, size_t stride, int planes);

}  // namespace pc
