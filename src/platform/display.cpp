// The EGA screen of the emulated PC: the pages, the viewport and the drawing primitives.
#include "platform/display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/font.h"
#include "platform/host.h"

namespace pc {

const std::array<uint32_t, 16> EgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

// Static storage makes both pages start as all zeros, and State only refers to them, so clearing
// or drawing through State.Pages changes this array in place.
std::array<Page, PageCount> BlankPages;
DisplayState State{.Pages = BlankPages};

constexpr int ImageHeaderSize = 4;

// Plane p's byte spread over its 8 pixels: bit p set in each pixel whose bit is set, leftmost
// first.
constexpr std::array<std::array<uint64_t, 256>, 4> SpreadPlaneBits() {
  // Byte 0xA0 has its first and third pixels set, so it becomes 0x00010001, and 0x00040004 for
  // plane 2. The lowest byte stands for the leftmost pixel, so copying an entry straight into a
  // page relies on little-endian memory.
  std::array<std::array<uint64_t, 256>, 4> tables{};
  for (int plane = 0; plane < 4; ++plane) {
    for (int byte = 0; byte < 256; ++byte) {
      uint64_t eight = 0;
      for (int bit = 0; bit < 8; ++bit) eight |= uint64_t((byte >> (7 - bit)) & 1) << (8 * bit);
      tables[plane][byte] = eight << plane;
    }
  }
  return tables;
}

// The picture loader writes every line of every picture, so 8 pixels go at once.
constexpr std::array<std::array<uint64_t, 256>, 4> Spread = SpreadPlaneBits();

// Which of the 8 pixels of a glyph row from `left` on lie between the box's left and right edges,
// as the glyph's bits.
uint8_t ColumnsInside(int left, const Box& box) {
  // Each cut counts the columns beyond that edge, and a negative cut means none. On the whole
  // screen a glyph at -3 loses three columns and keeps 0x1F, while one at 636 loses four on the
  // right and keeps 0xF0.
  const int cutLeft = box.Left - left;
  const int cutRight = left + 7 - box.Right;
  if (cutLeft >= 8 || cutRight >= 8) return 0;
  return static_cast<uint8_t>((0xFF >> std::max(cutLeft, 0)) & (0xFF << std::max(cutRight, 0)));
}

// Sets the pixels of the row whose bits are set, 8 at a time where they lie on the screen line.
void DrawGlyphRow(uint8_t* line, int left, uint8_t bits, uint8_t colour) {
  // The fast path reads and writes all eight bytes, so it needs the whole glyph on the line. The
  // loop below touches set bits only, and the caller has already removed those outside the drawing
  // box, so a negative left still lands on the line.
  if (left >= 0 && left + 8 <= ScreenWidth) {
    // Each byte of the spread value is 0 or 1, so the product is 0x00 or 0xFF per pixel with no
    // carry into its neighbour. That gives a mask of the pixels to recolour.
    const uint64_t drawn = Spread[0][bits] * 0xFF;
    uint64_t eight;
    std::memcpy(&eight, line + left, sizeof eight);
    eight = (eight & ~drawn) | (drawn & (colour * 0x0101010101010101ull));
    std::memcpy(line + left, &eight, sizeof eight);
    return;
  }
  for (int column = 0; column < 8; ++column) {
    if (bits & (0x80 >> column)) line[left + column] = colour;
  }
}

// Boxes that do not meet give crossed edges, which Empty() reports: columns 0 to 10 and 20 to 30
// yield 20 to 10. Callers must test for that before looping or filling.
Box Overlap(const Box& a, const Box& b) {
  return Box{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
             std::min(a.Bottom, b.Bottom)};
}

// Where drawing may land: inside the viewport when it clips, and never off the screen.
Box DrawingBox() {
  // A clipping viewport may itself reach past the screen, so it is cut to the screen here rather
  // than when it is set. Without clipping the viewport still moves the origin, but no longer
  // limits the drawing.
  const Viewport& view = State.View;
  return view.Clip ? Overlap(WholeScreen, Box{view.Left, view.Top, view.Right, view.Bottom})
                   : WholeScreen;
}

// There is no check on y; callers first cut their rows to a box that lies within the screen.
uint8_t* ActiveRow(int y) { return State.Pages[State.ActivePage].data() + y * ScreenWidth; }

// Fills a rectangle of screen coordinates, cut to the drawing box.
void FillBox(const Box& area, uint8_t colour) {
  // The cut comes before any pointer is formed, and an empty cut leaves the revision alone because
  // nothing was drawn.
  const Box cut = Overlap(area, DrawingBox());
  if (cut.Empty()) return;
  for (int y = cut.Top; y <= cut.Bottom; ++y) {
    std::fill(ActiveRow(y) + cut.Left, ActiveRow(y) + cut.Right + 1, colour);
  }
  ++State.Revision;
}

// The rectangle between two corners given in viewport coordinates, in screen coordinates.
Box ScreenBox(int x1, int y1, int x2, int y2) {
  // The corners may come in any order. std::minmax returns references to its arguments, which is
  // fine for these parameters but would dangle if expressions were passed instead.
  const auto [left, right] = std::minmax(x1, x2);
  const auto [top, bottom] = std::minmax(y1, y2);
  return Box{left + State.View.Left, top + State.View.Top, right + State.View.Left,
             bottom + State.View.Top};
}

// Both ends count, so 10 to 45 gives 36. Reversed ends give 0 rather than a negative size.
int Extent(int from, int to) { return std::max(0, to - from + 1); }

// The part of a width x height image placed at (left, top) that lies in box, in image coordinates.
Box ImagePart(int left, int top, int width, int height, const Box& box) {
  // The box is moved into the image's own coordinates before the overlap is taken. A 20 pixel wide
  // image at -5 on the whole screen keeps its columns 5 to 19, and a width of 0 gives an empty
  // box.
  return Overlap(Box{0, 0, width - 1, height - 1},
                 Box{box.Left - left, box.Top - top, box.Right - left, box.Bottom - top});
}

// One row of an image onto the page, 8 pixels at a time.
void PutImageRow(uint8_t* pixel, const uint8_t* source, int count, PutMode mode) {
  // Only the low four bits of each source byte are used, so an image cannot put an index above 15
  // on the page.
  constexpr uint64_t colours = 0x0F0F0F0F0F0F0F0Full;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    // In Replace mode the target stays 0, so the same exclusive or simply yields the source. Only
    // ExclusiveOr has to load the old pixels.
    uint64_t from, to = 0;
    std::memcpy(&from, source + i, sizeof from);
    if (mode == PutMode::ExclusiveOr) std::memcpy(&to, pixel + i, sizeof to);
    to ^= from & colours;
    std::memcpy(pixel + i, &to, sizeof to);
  }
  // The last count % 8 pixels go singly, since a full group would run past the end of the row
  // part: 20 pixels are two groups and four single ones.
  for (; i < count; ++i) {
    const uint8_t value = source[i] & 15;
    pixel[i] = mode == PutMode::Replace ? value : pixel[i] ^ value;
  }
}

}  // namespace

DisplayState& Display() { return State; }

void InitDisplay() {
  for (Page& page : State.Pages) page.fill(0);
  State.VisualPage = 0;
  State.ActivePage = 0;
  State.View = Viewport{};
  State.Colour = White;
  State.FillColour = White;
  State.LineThickness = 1;
  // The count only grows: a front end compares it with the one it last presented.
  ++State.Revision;
}

int GetMaxX() { return ScreenWidth - 1; }

int GetMaxY() { return ScreenHeight - 1; }

// A page number out of range is ignored and the old page stays visible.
void SetVisualPage(int page) {
  if (page < 0 || page >= PageCount) return;
  State.VisualPage = page;
  ++State.Revision;
}

void SetActivePage(int page) {
  if (page >= 0 && page < PageCount) State.ActivePage = page;
}

void SetViewPort(int left, int top, int right, int bottom, bool clip) {
  State.View = Viewport{left, top, right, bottom, clip};
}

// Only the low four bits count, so 17 selects colour 1.
void SetColor(int colour) { State.Colour = static_cast<uint8_t>(colour & 15); }

void SetSolidFill(int colour) { State.FillColour = static_cast<uint8_t>(colour & 15); }

// Every value other than 3 becomes 1. Rectangle relies on an odd thickness to centre the line.
void SetLineThickness(int thickness) { State.LineThickness = thickness == 3 ? 3 : 1; }

void PutPixel(int x, int y, int colour) {
  const int screenX = x + State.View.Left;
  const int screenY = y + State.View.Top;
  if (!DrawingBox().Contains(screenX, screenY)) return;
  ActiveRow(screenY)[screenX] = static_cast<uint8_t>(colour & 15);
  ++State.Revision;
}

// Reading ignores the clipping that PutPixel obeys: any pixel of the active page can be read, and
// a position off the screen gives 0.
uint8_t GetPixel(int x, int y) {
  const int screenX = x + State.View.Left;
  const int screenY = y + State.View.Top;
  return WholeScreen.Contains(screenX, screenY) ? ActiveRow(screenY)[screenX] : 0;
}

void Bar(int left, int top, int right, int bottom) {
  FillBox(ScreenBox(left, top, right, bottom), State.FillColour);
}

void Rectangle(int left, int top, int right, int bottom) {
  const Box outline = ScreenBox(left, top, right, bottom);
  // Each side is as wide as the line, centred on it, so thick corners close fully.
  const int half = State.LineThickness / 2;
  // With thickness 3, half is 1 and an edge at 10 covers 9 to 11; with thickness 1, half is 0 and
  // it covers 10 alone. The four bars overlap at the corners and are each clipped separately.
  const int outerLeft = outline.Left - half, outerRight = outline.Right + half;
  const int outerTop = outline.Top - half, outerBottom = outline.Bottom + half;
  FillBox({outerLeft, outerTop, outerRight, outline.Top + half}, State.Colour);
  FillBox({outerLeft, outline.Bottom - half, outerRight, outerBottom}, State.Colour);
  FillBox({outerLeft, outerTop, outline.Left + half, outerBottom}, State.Colour);
  FillBox({outline.Right - half, outerTop, outerRight, outerBottom}, State.Colour);
}

void OutTextXY(int x, int y, std::string_view cp437) {
  const int screenX = x + State.View.Left;
  const int screenY = y + State.View.Top;
  const Box box = DrawingBox();
  // The glyph rows to draw are the same for the whole text. At screen row -3 on the whole screen
  // they are 3 to 7, and at row 345 they are 0 to 4.
  const int firstRow = std::max(0, box.Top - screenY);
  const int lastRow = std::min(GlyphSize - 1, box.Bottom - screenY);
  bool drawn = false;
  for (size_t k = 0; k < cp437.size() && firstRow <= lastRow; ++k) {
    const int left = screenX + GlyphSize * static_cast<int>(k);
    // Glyphs advance to the right, so the first one past the right edge ends the text. One that
    // lies left of the box is only skipped, because later ones may still be visible.
    if (left > box.Right) break;
    const uint8_t columns = ColumnsInside(left, box);
    if (columns == 0) continue;
    const Glyph& glyph = GlyphOf(static_cast<uint8_t>(cp437[k]));
    for (int row = firstRow; row <= lastRow; ++row) {
      const uint8_t bits = glyph[row] & columns;
      if (bits == 0) continue;
      DrawGlyphRow(ActiveRow(screenY + row), left, bits, State.Colour);
      drawn = true;
    }
  }
  if (drawn) ++State.Revision;
  // The host gets the whole text in screen coordinates even when clipping left some or all of it
  // undrawn.
  CurrentHost().NoteText(screenX, screenY, State.Colour, cp437);
}

unsigned ImageSize(int left, int top, int right, int bottom) {
  return ImageHeaderSize + static_cast<unsigned>(Extent(left, right) * Extent(top, bottom));
}

void GetImage(int left, int top, int right, int bottom, std::vector<uint8_t>& image) {
  const int width = Extent(left, right);
  const int height = Extent(top, bottom);
  // The zeros written here are what remains for the parts of the image off the screen. The vector
  // is resized to fit, so its old contents do not matter.
  image.assign(ImageSize(left, top, right, bottom), 0);
  image[0] = static_cast<uint8_t>(width & 0xFF);
  image[1] = static_cast<uint8_t>(width >> 8);
  image[2] = static_cast<uint8_t>(height & 0xFF);
  image[3] = static_cast<uint8_t>(height >> 8);
  // Whatever lies off the screen reads as black.
  const int screenLeft = left + State.View.Left;
  const int screenTop = top + State.View.Top;
  // The part is taken against the whole screen, so a clipping viewport moves the origin but does
  // not hide pixels from the copy.
  const Box part = ImagePart(screenLeft, screenTop, width, height, WholeScreen);
  if (part.Empty()) return;
  for (int row = part.Top; row <= part.Bottom; ++row) {
    const uint8_t* source = ActiveRow(screenTop + row);
    std::copy(source + (screenLeft + part.Left), source + (screenLeft + part.Right + 1),
              image.begin() + (ImageHeaderSize + row * width + part.Left));
  }
}

void PutImage(int left, int top, const std::vector<uint8_t>& image, PutMode mode) {
  if (image.size() < ImageHeaderSize) return;
  const int width = image[0] | image[1] << 8;
  const int height = image[2] | image[3] << 8;
  // The header is checked against the bytes really present before a row is read; an image that is
  // too short is dropped without drawing.
  if (image.size() < ImageHeaderSize + static_cast<size_t>(width) * height) return;
  const int screenLeft = left + State.View.Left;
  const int screenTop = top + State.View.Top;
  // Clipping skips source pixels instead of shifting the image. Drawing the same image twice at
  // the same place with ExclusiveOr restores the page.
  const Box part = ImagePart(screenLeft, screenTop, width, height, DrawingBox());
  if (part.Empty()) return;
  for (int row = part.Top; row <= part.Bottom; ++row) {
    const uint8_t* source = image.data() + ImageHeaderSize + row * width;
    PutImageRow(ActiveRow(screenTop + row) + screenLeft + part.Left, source + part.Left,
                part.Right - part.Left + 1, mode);
  }
  ++State.Revision;
}

namespace {
// Picture lines go to page 0 whatever the active page and viewport are.
uint8_t* PictureLine(int line) { return State.Pages[0].data() + line * ScreenWidth; }

template <int Planes>
void WriteEightPixelsAtATime(uint8_t* pixel, const uint8_t* bytes, size_t stride) {
  // The mask has the low Planes bits set in every pixel: two planes give 0x03 per byte, so bits 2
  // and 3 are kept from the page. With four planes nothing is kept and the page need not be read.
  constexpr uint64_t written = 0x0101010101010101ull * ((1u << Planes) - 1);
  for (int i = 0; i < BytesPerPlaneLine; ++i, pixel += 8) {
    uint64_t eight = Spread[0][bytes[i]];
    if constexpr (Planes > 1) eight |= Spread[1][bytes[stride + i]];
    if constexpr (Planes > 2) eight |= Spread[2][bytes[2 * stride + i]];
    if constexpr (Planes > 3) eight |= Spread[3][bytes[3 * stride + i]];
    if constexpr (Planes < 4) {
      uint64_t kept;
      std::memcpy(&kept, pixel, sizeof kept);
      eight |= kept & ~written;
    }
    std::memcpy(pixel, &eight, sizeof eight);
  }
}
}  // namespace

void WritePlaneLine(int line, int plane, const uint8_t* bytes, int count) {
  if (line < 0 || line >= ScreenHeight || plane < 0 || plane >= 4 || count <= 0) return;
  count = std::min(count, BytesPerPlaneLine);
  // Clearing the plane's bit first lets a 0 in the new byte erase an old 1. For plane 1, a pixel
  // of 15 becomes 13 before the new bit is added.
  const uint64_t keep = ~(0x0101010101010101ull << plane);
  uint8_t* pixel = PictureLine(line);
  for (int i = 0; i < count; ++i, pixel += 8) {
    uint64_t eight;
    std::memcpy(&eight, pixel, sizeof eight);
    eight = (eight & keep) | Spread[plane][bytes[i]];
    std::memcpy(pixel, &eight, sizeof eight);
  }
  ++State.Revision;
}

void WritePlaneLines(int line, const uint8_t* bytes, size_t stride, int planes) {
  using LineWriter = void (*)(uint8_t*, const uint8_t*, size_t);
  // Indexed by the number of planes. The empty slot 0 is never called, because the range check
  // below returns first.
  static constexpr LineWriter writers[] = {nullptr, WriteEightPixelsAtATime<1>,
                                           WriteEightPixelsAtATime<2>, WriteEightPixelsAtATime<3>,
                                           WriteEightPixelsAtATime<4>};
  if (line < 0 || line >= ScreenHeight || planes < 1 || planes > 4) return;
  // The writer takes no length, so bytes must hold at least (planes - 1) * stride + 80 bytes.
  writers[planes](PictureLine(line), bytes, stride);
  ++State.Revision;
}

}  // namespace pc
