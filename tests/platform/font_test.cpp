// Tests of the 8x8 font: which characters it draws and that they stay legible on the screen.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <string>

#include "platform/cp437.h"
#include "platform/display.h"

namespace {

// Checks the font first by which codes have a glyph, then by the shapes: counting set bits,
// comparing rows, and drawing text on the emulated screen and reading the pixels back. Characters
// are CP437 codes, so literals with umlauts pass through pc::Cp437 before their glyph is looked
// up, and Name turns a code back into UTF-8 for failure messages. Only the distinctness test needs
// the display, which it sets up itself.
bool IsGermanOrBlock(int c) {
  return c == 132 || c == 148 || c == 129 || c == 142 || c == 153 || c == 154 || c == 225 ||
         c == 219;
}

std::string Name(uint8_t c) { return "'" + pc::Utf8(std::string(1, static_cast<char>(c))) + "'"; }

// Each row is a byte with one bit per pixel, so a full 8x8 glyph counts 8 * 8 = 64.
int PixelCount(const pc::Glyph& glyph) {
  int count = 0;
  for (const uint8_t row : glyph) count += std::popcount(row);
  return count;
}

TEST(FontTest, DrawsPrintableAsciiTheGermanLettersAndTheFullBlock) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(pc::HasGlyph(static_cast<uint8_t>(c)), (c >= 32 && c <= 126) || IsGermanOrBlock(c))
        << "character " << c;
  }
}

TEST(FontTest, BlankIsEmptyFullBlockIsFullAndEveryOtherGlyphHasInk) {
  EXPECT_EQ(PixelCount(pc::GlyphOf(' ')), 0);
  EXPECT_EQ(PixelCount(pc::GlyphOf(219)), 64);
  // Starts after the space, the one drawn character without ink. GlyphOf must also answer for
  // codes without a glyph, and then with a blank one.
  for (int c = 33; c < 256; ++c) {
    const auto code = static_cast<uint8_t>(c);
    if (pc::HasGlyph(code)) {
      EXPECT_GT(PixelCount(pc::GlyphOf(code)), 0) << Name(code);
    } else {
      EXPECT_EQ(PixelCount(pc::GlyphOf(code)), 0) << "character " << c;
    }
  }
}

// Every drawn character rendered on the screen must be told apart from every other one, or
// the game's texts would read ambiguously (O and 0, l and 1 and I, a and ä, u and ü).
TEST(FontTest, RenderedCharactersAreAllDistinct) {
  pc::InitDisplay();
  std::string drawn;
  for (int c = 0; c < 256; ++c) {
    if (pc::HasGlyph(static_cast<uint8_t>(c))) drawn += static_cast<char>(c);
  }
  // 64 characters of 8 pixels take 512 of the 640 columns, so no line is cut off. The 103 expected
  // characters fill two lines, at y 0 and 10.
  constexpr int PerLine = 64;
  for (size_t start = 0; start < drawn.size(); start += PerLine) {
    pc::OutTextXY(0, static_cast<int>(start / PerLine) * 10, drawn.substr(start, PerLine));
  }
  std::map<std::string, uint8_t> seen;
  for (size_t k = 0; k < drawn.size(); ++k) {
    // The same arithmetic as for drawing finds the cell again: k = 70 lies at column 6 of the
    // second line, so left is 48 and top is 10.
    const int left = static_cast<int>(k % PerLine) * 8;
    const int top = static_cast<int>(k / PerLine) * 10;
    std::string cell;
    for (int y = top; y < top + 8; ++y) {
      for (int x = left; x < left + 8; ++x) cell += pc::GetPixel(x, y) ? '#' : '.';
    }
    const auto code = static_cast<uint8_t>(drawn[k]);
    // emplace keeps an entry that is already there, so on a clash other points to the earlier
    // character with the same picture.
    const auto [other, isNew] = seen.emplace(cell, code);
    EXPECT_TRUE(isNew) << Name(code) << " looks like " << Name(other->second);
  }
}

TEST(FontTest, LettersAndDigitsKeepTheRightColumnClearSoWordsDoNotRunTogether) {
  const std::string characters =
      pc::Cp437("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789äöüÄÖÜß");
  for (const char c : characters) {
    const auto code = static_cast<uint8_t>(c);
    // Bit 0 is the rightmost pixel. Characters are drawn 8 pixels apart, so this column is the gap
    // between them.
    for (const uint8_t row : pc::GlyphOf(code)) EXPECT_EQ(row & 1, 0) << Name(code);
  }
}

TEST(FontTest, CapitalsDigitsAndSmallLettersShareTheirLines) {
  struct Case {
    std::string Characters;
    int FirstRow, LastRow;  // rows with ink; all others clear
  };
  // The letters f, i, j and t belong to no group, so their rows are not checked here.
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÄÖÜ", 0, 6},
      {"acemnorsuvwxz", 2, 6},
      {"bdhkl", 0, 6},
      {"gpqy", 2, 7},
  };
  for (const Case& c : cases) {
    for (const char character : pc::Cp437(c.Characters)) {
      const auto code = static_cast<uint8_t>(character);
      const pc::Glyph& glyph = pc::GlyphOf(code);
      EXPECT_NE(glyph[c.FirstRow], 0) << Name(code);
      EXPECT_NE(glyph[c.LastRow], 0) << Name(code);
      for (int row = 0; row < 8; ++row) {
        if (row < c.FirstRow || row > c.LastRow) {
          EXPECT_EQ(glyph[row], 0) << Name(code) << " row " << row;
        }
      }
    }
  }
}

TEST(FontTest, UmlautsAreTheirLettersWithMarksAbove) {
  const std::pair<const char*, const char*> pairs[] = {{"ä", "a"}, {"ö", "o"}, {"ü", "u"}};
  for (const auto& [umlaut, letter] : pairs) {
    const pc::Glyph& marked = pc::GlyphOf(static_cast<uint8_t>(pc::Cp437(umlaut)[0]));
    const pc::Glyph& plain = pc::GlyphOf(static_cast<uint8_t>(letter[0]));
    SCOPED_TRACE(umlaut);
    EXPECT_NE(marked[0], 0);
    // Row 1 is left open, as it may hold part of the marks; small letters begin at row 2.
    for (int row = 2; row < 8; ++row) EXPECT_EQ(marked[row], plain[row]) << "row " << row;
  }
}

}  // namespace
