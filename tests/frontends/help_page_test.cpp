// The F1 help: every character it draws has a glyph, and its text keeps inside the page's margins.
#include "frontends/shared/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Each kind of stone stands in the blanks just before its name: no letter touches it, and its name
// begins within three characters of it.
TEST(HelpPageTest, EachStoneStandsClearJustBeforeItsName) {
  auto page = std::make_unique<pc::Page>();
  frontend::DrawHelpPage(*page);
  constexpr uint8_t White = 15;
  const auto at = [&](int x, int y) {
    return (*page)[static_cast<size_t>(y) * pc::ScreenWidth + x];
  };
  for (const uint8_t stone : {uint8_t{8}, uint8_t{2}, uint8_t{4}, uint8_t{5}}) {
    SCOPED_TRACE(static_cast<int>(stone));
    int left = pc::ScreenWidth, right = -1, top = pc::ScreenHeight, bottom = -1;
    for (int y = 0; y < pc::ScreenHeight; ++y) {
      for (int x = 0; x < pc::ScreenWidth; ++x) {
        if (at(x, y) != stone) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "the stone is missing";
    bool touched = false, named = false;
    for (int y = top; y <= bottom; ++y) {
      for (int x = std::max(left - 2, 0); x <= std::min(right + 2, pc::ScreenWidth - 1); ++x) {
        touched |= at(x, y) == White;
      }
      for (int x = right + 3; x <= std::min(right + 3 * 8, pc::ScreenWidth - 1); ++x) {
        named |= at(x, y) == White;
      }
    }
    EXPECT_FALSE(touched);
    EXPECT_TRUE(named);
  }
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
