// The F1 help: every character it draws has a glyph, and its text keeps inside the page's margins.
#include "frontends/shared/help_page.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cp437.h"
#include "platform/font.h"

namespace {

constexpr uint8_t Background = 1;  // the help's blue

TEST(HelpPageTest, TheTextKeepsInsideTheMarginsOnTheBlueGround) {
  auto page = std::make_unique<pc::Page>();
  frontend::DrawHelpPage(*page);
  int inked = 0;
  for (int y = 2; y < pc::ScreenHeight - 2; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      if ((*page)[static_cast<size_t>(y) * pc::ScreenWidth + x] == Background) continue;
      ++inked;
      EXPECT_GE(x, 8) << "at " << x << "," << y;
      EXPECT_LT(x, pc::ScreenWidth - 8) << "at " << x << "," << y;
      EXPECT_LT(y, pc::ScreenHeight - 6) << "at " << x << "," << y;
    }
  }
  EXPECT_GT(inked, 10000);  // about 35 lines of text
}

// A text's pixels are its glyphs' set pixels, cut off at the page's edge.
TEST(HelpPageTest, PageTextSetsOnlyTheGlyphsPixelsAndClips) {
  auto page = std::make_unique<pc::Page>();
  page->fill(0);
  const std::string text = pc::Cp437("Kö");
  frontend::DrawPageText(*page, 636, 346, text, 14);
  const pc::Glyph& k = pc::GlyphOf('K');
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const bool set = k[row] & (0x80 >> column);
      EXPECT_EQ((*page)[static_cast<size_t>(346 + row) * pc::ScreenWidth + 636 + column],
                set ? 14 : 0);
    }
  }
  size_t inked = 0;
  for (const uint8_t pixel : *page) inked += pixel != 0;
  size_t expected = 0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) expected += (k[row] & (0x80 >> column)) ? 1 : 0;
  }
  EXPECT_EQ(inked, expected);
}

}  // namespace
