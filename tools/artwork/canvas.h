// A picture being drawn: 640x350 pixels in the 16 EGA colours, with masks and inks to paint them.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/display.h"
#include "platform/ega_colours.h"

// A picture fills the screen.
inline constexpr int PictureWidth = pc::ScreenWidth;
inline constexpr int PictureHeight = pc::ScreenHeight;

// The EGA colours by name, so the drawing code reads as a painter would think.
using namespace pc::ega_colours;

struct Canvas {
  std::array<uint8_t, PictureWidth * PictureHeight> Pixels{};

  static bool Inside(int x, int y) {
    return x >= 0 && y >= 0 && x < PictureWidth && y < PictureHeight;
  }
  uint8_t At(int x, int y) const { return Pixels[y * PictureWidth + x]; }
  void Set(int x, int y, uint8_t colour) {
    if (Inside(x, y)) Pixels[y * PictureWidth + x] = colour;
  }
};

// A set of pixels: a shape is first laid into a mask, then painted and outlined.
// It keeps the box around what was added, so painting a small shape stays cheap.
struct Mask {
  std::bitset<PictureWidth * PictureHeight> Bits;
  int Left = PictureWidth, Top = PictureHeight, Right = -1, Bottom = -1;

  bool Has(int x, int y) const { return Canvas::Inside(x, y) && Bits[y * PictureWidth + x]; }
  void Add(int x, int y) {
    if (!Canvas::Inside(x, y)) return;
    Bits[y * PictureWidth + x] = true;
    Left = x < Left ? x : Left;
    Right = x > Right ? x : Right;
    Top = y < Top ? y : Top;
    Bottom = y > Bottom ? y : Bottom;
  }
  void Remove(int x, int y) {
    if (Canvas::Inside(x, y)) Bits[y * PictureWidth + x] = false;
  }
};

// The colour a shape takes at each pixel: solid, dithered, textured.
using Ink = std::function<uint8_t(int x, int y)>;

Ink Solid(uint8_t colour);
// Ordered 4x4 dither: level 0 gives all `a`, level 16 all `b`.
Ink Dither(uint8_t a, uint8_t b, int level);
bool DitherOn(int x, int y, int level);
// A run of tones: t from 0 to 1 passes through the colours in order, each step dithered into the
// next, so light and shade fall off without bands.
uint8_t Ramp(int x, int y, double t, std::initializer_list<uint8_t> colours);
// A run of tones in flat steps: t from 0 to 1 passes through the colours, and each step meets the
// next in a 50% checker only (`blend` of a step wide), so the tones show no sparse dots.
uint8_t StepRamp(int x, int y, double t, std::initializer_list<uint8_t> colours,
                 double blend = 0.25);
// A 50% checker: half the pixels, none of them alone.
bool Checker(int x, int y);

// Shapes laid into a mask.
void AddRect(Mask& mask, int left, int top, int right, int bottom);
void AddEllipse(Mask& mask, int cx, int cy, int rx, int ry);
// The screen's pixels are 1.37 times as tall as they are wide.
inline constexpr double PixelAspect = 1.37;
// A shape that looks round on the screen: `radius` pixels to each side, radius / 1.37 lines up and
// down, without lone pixels at its top and bottom.
void AddRound(Mask& mask, int cx, int cy, int radius);
// Corners in drawing order; the polygon is filled by the even-odd rule at pixel centres.
void AddPolygon(Mask& mask, std::initializer_list<std::array<int, 2>> corners);
void AddPolygon(Mask& mask, std::span<const std::array<int, 2>> corners);
// A line of the given width with round ends.
void AddStroke(Mask& mask, int x1, int y1, int x2, int y2, int width);
void Grow(Mask& mask, int by);
// Adds the pixels of `more` to `into`.
void Join(Mask& into, const Mask& more);

void Paint(Canvas& canvas, const Mask& mask, const Ink& ink);
// The pixels just outside the mask, 4-connected.
void Outline(Canvas& canvas, const Mask& mask, uint8_t colour);
// The mask's pixels that touch its outside on the given side: a light edge and a shadow.
void EdgeLight(Canvas& canvas, const Mask& mask, int dx, int dy, uint8_t colour);

// Shorthands for one shape painted at once.
void FillRect(Canvas& canvas, int left, int top, int right, int bottom, const Ink& ink);
void FillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, const Ink& ink);
void FillRound(Canvas& canvas, int cx, int cy, int radius, const Ink& ink);
void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour);
void DrawThickLine(Canvas& canvas, int x1, int y1, int x2, int y2, int width, uint8_t colour);
// An outlined shape: fill, then a one-pixel outline.
void Blob(Canvas& canvas, const Mask& mask, const Ink& fill, uint8_t outline);

// Text in the game's 8x8 font, written in UTF-8 and drawn in code page 437; each font pixel
// becomes scale x scale pixels.
int TextWidth(std::string_view utf8, int scale = 1);
// The pixels the text would set, for lettering with fills, borders and shadows of its own.
Mask TextMask(int x, int y, std::string_view utf8, int scale = 1);
void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, uint8_t colour, int scale = 1);
// Text with a one-pixel border around every glyph, so it reads on any background.
void DrawOutlinedText(Canvas& canvas, int x, int y, std::string_view utf8, uint8_t colour,
                      uint8_t border, int scale = 1);
void DrawCentredText(Canvas& canvas, int centreX, int y, std::string_view utf8, uint8_t colour,
                     uint8_t border, int scale = 1);
