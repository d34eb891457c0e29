// The bar of buttons under the picture in the window: laid out in rows, drawn, and hit by clicks.
#include "frontends/sdl/key_bar_view.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/ega_colours.h"
#include "platform/font.h"

namespace window {

namespace {

// In glyph pixels, which the bar draws scale times their size.
constexpr int PadX = 4, PadY = 2, Gap = 4, Rows = 2;
constexpr int ButtonHeight = pc::GlyphSize + 2 * PadY;

// The buttons blue with a light blue edge, keys yellow, labels white, hints grey.
constexpr uint8_t Background = pc::Black, ButtonFill = pc::Blue, ButtonEdge = pc::LightBlue,
                  KeyInk = pc::Yellow, LabelInk = pc::White, HintInk = pc::LightGrey;

// The entry as it reads: key and label, one blank between them.
int Columns(const frontend::KeyBarEntry& entry) {
  // Byte counts serve as glyph counts because the text is in code page 437, one byte a character.
  // "F1" with "Help" takes 2 + 4 + 1 = 7 columns, and without a key or a label the blank is
  // dropped.
  const int key = static_cast<int>(entry.Key.size()), label = static_cast<int>(entry.Label.size());
  return key + label + (key > 0 && label > 0 ? 1 : 0);
}

// The box is cut to the frame on each side, so a row or column outside it is not written.
void FillBox(uint32_t* frame, int frameWidth, int frameHeight, const Rect& box, int ega) {
  const uint32_t colour = pc::EgaPalette[ega];
  for (int y = std::max(box.Y, 0); y < std::min(box.Y + box.Height, frameHeight); ++y) {
    std::fill(frame + static_cast<size_t>(y) * frameWidth + std::max(box.X, 0),
              frame + static_cast<size_t>(y) * frameWidth + std::min(box.X + box.Width, frameWidth),
              colour);
  }
}

void DrawText(uint32_t* frame, int frameWidth, const Rect& clip, int x, int y, int scale,
              const std::string& cp437, int ega) {
  const uint32_t colour = pc::EgaPalette[ega];
  for (const char c : cp437) {
    const pc::Glyph& glyph = pc::GlyphOf(static_cast<uint8_t>(c));
    for (int row = 0; row < pc::GlyphSize; ++row) {
      for (int column = 0; column < pc::GlyphSize; ++column) {
        // The highest bit of a glyph row is its leftmost pixel. Clear bits are skipped, which lets
        // the button's fill show through.
        if (!(glyph[row] & (0x80 >> column))) continue;
        const Rect dot{x + column * scale, y + row * scale, scale, scale};
        for (int py = dot.Y; py < dot.Y + scale; ++py) {
          for (int px = dot.X; px < dot.X + scale; ++px) {
            // The text is cut pixel by pixel, so a label too long for the bar loses its end
            // instead of running on into the frame's next line.
            if (px < clip.X || py < clip.Y || px >= clip.X + clip.Width ||
                py >= clip.Y + clip.Height) {
              continue;
            }
            frame[static_cast<size_t>(py) * frameWidth + px] = colour;
          }
        }
      }
    }
    x += pc::GlyphSize * scale;
  }
}

}  // namespace

// Two rows need three strips of padding: above, between and below. Arrange places its rows with
// the same spacing, so the two must change together.
int KeyBarHeight(int scale) { return (Rows * ButtonHeight + (Rows + 1) * PadY) * scale; }

int KeyBarScale(int windowWidth, int windowHeight) {
  // Glyphs as large as the picture's when it shows the screen's lines a whole number of times.
  constexpr int lineWidth = 466, lineHeight = pc::ScreenHeight + 30;
  // The tighter direction decides. A window 932 pixels wide allows 2 by its width, but gets 1 if
  // its height allows only 1; a window too small for even one is raised from 0 to 1.
  return std::clamp(std::min(windowWidth / lineWidth, windowHeight / lineHeight), 1, 4);
}

// The boxes have to be laid out again at once, because Draw and EntryAt use an entry's index to
// find its box.
void KeyBarView::SetEntries(std::vector<frontend::KeyBarEntry> entries) {
  entries_ = std::move(entries);
  Arrange();
}

void KeyBarView::Place(const Rect& area, int scale) {
  area_ = area;
  scale_ = std::max(1, scale);
  Arrange();
}

void KeyBarView::Arrange() {
  changed_ = true;
  // All boxes start empty, so entries left over when the rows run out have zero width: Draw passes
  // over them and no click can hit them.
  boxes_.assign(entries_.size(), Rect{});
  const int s = scale_;
  int x = area_.X + Gap * s, row = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const int width = (Columns(entries_[i]) * pc::GlyphSize + 2 * PadX) * s;
    // An entry wraps only if something already stands in its row. One wider than the whole bar
    // therefore stays at the row's start instead of leaving an empty row behind.
    if (x + width > area_.X + area_.Width && x > area_.X + Gap * s) {
      ++row;
      x = area_.X + Gap * s;
    }
    if (row >= Rows) break;
    boxes_[i] = {x, area_.Y + (PadY + row * (ButtonHeight + PadY)) * s, width, ButtonHeight * s};
    x += width + Gap * s;
  }
}

Rect KeyBarView::Draw(uint32_t* frame, int frameWidth, int frameHeight) {
  // Cleared before the early return as well, so a bar with no room in the frame does not keep
  // reporting a change.
  changed_ = false;
  const Rect clip{area_.X, area_.Y, std::min(area_.Width, frameWidth - area_.X),
                  std::min(area_.Height, frameHeight - area_.Y)};
  if (clip.Width <= 0 || clip.Height <= 0) return {};
  FillBox(frame, frameWidth, frameHeight, clip, Background);
  const int s = scale_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Rect& box = boxes_[i];
    if (box.Width == 0) continue;
    const frontend::KeyBarEntry& entry = entries_[i];
    // An entry that neither sends a key nor opens the help is a hint: it gets grey text without a
    // box, and EntryAt applies the same test so that it takes no clicks.
    const bool button = entry.Sends || entry.OpensHelp;
    if (button) {
      // The fill is inset by s on each side of the edge colour, which leaves a border one glyph
      // pixel thick.
      FillBox(frame, frameWidth, frameHeight, box, ButtonEdge);
      FillBox(frame, frameWidth, frameHeight,
              {box.X + s, box.Y + s, box.Width - 2 * s, box.Height - 2 * s}, ButtonFill);
    }
    const int textX = box.X + PadX * s, textY = box.Y + PadY * s;
    DrawText(frame, frameWidth, clip, textX, textY, s, entry.Key, button ? KeyInk : HintInk);
    // The label starts after the key and one blank, the same blank that Columns counted into the
    // width of the box.
    const int labelX = textX + (static_cast<int>(entry.Key.size()) + (entry.Key.empty() ? 0 : 1)) *
                                   pc::GlyphSize * s;
    DrawText(frame, frameWidth, clip, labelX, textY, s, entry.Label, button ? LabelInk : HintInk);
  }
  return clip;
}

// Returns a copy, so the result stays valid when SetEntries later replaces the list.
std::optional<frontend::KeyBarEntry> KeyBarView::EntryAt(int x, int y) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Rect& box = boxes_[i];
    const bool button = entries_[i].Sends || entries_[i].OpensHelp;
    if (button && x >= box.X && y >= box.Y && x < box.X + box.Width && y < box.Y + box.Height) {
      return entries_[i];
    }
  }
  return std::nullopt;
}

}  // namespace window
