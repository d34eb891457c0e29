// The F1 help: every character it draws has a glyph, and its text keeps inside the page's margins.
#include "frontends/shared/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/cp437.h"
#include "platform/font.h"

namespace {

constexpr uint8_t Background = 1;  // the help's blue

class HelpPageOfEachHost : public ::testing::TestWithParam<frontend::HelpHost> {};

TEST_P(HelpPageOfEachHost, TheTextKeepsInsideTheMarginsOnTheBlueGround) {
  auto page = std::make_unique<pc::Page>();
  frontend::DrawHelpPage(*page, GetParam());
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
TEST_P(HelpPageOfEachHost, EachStoneStandsClearJustBeforeItsName) {
  auto page = std::make_unique<pc::Page>();
  frontend::DrawHelpPage(*page, GetParam());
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

INSTANTIATE_TEST_SUITE_P(Hosts, HelpPageOfEachHost,
                         ::testing::Values(frontend::HelpHost::Window, frontend::HelpHost::Page));

// Whether the help shows a text in one of its lines: the help's rows stand 9 pixels apart from
// y = 6, its columns 8 pixels apart from x = 8.
bool ShowsText(const pc::Page& help, const std::string& utf8) {
  const std::string text = pc::Cp437(utf8);
  auto written = std::make_unique<pc::Page>();
  for (int y = 6; y + 8 <= pc::ScreenHeight; y += 9) {
    for (int x = 8; x + 8 * static_cast<int>(text.size()) <= pc::ScreenWidth; x += 8) {
      written->fill(0);
      frontend::DrawPageText(*written, x, y, text, 15);
      bool same = true;
      for (int row = y; row < y + 8 && same; ++row) {
        for (int column = x; column < x + 8 * static_cast<int>(text.size()) && same; ++column) {
          const size_t at = static_cast<size_t>(row) * pc::ScreenWidth + column;
          same = ((*written)[at] == 15) == (help[at] == 15 || help[at] == 14);
        }
      }
      if (same) return true;
    }
  }
  return false;
}

// The browser's page cannot take F11, F12 opens the browser's own tools, and it writes no
// screenshots: its help names its buttons instead.
TEST(HelpPageTest, EachHostNamesItsOwnKeys) {
  auto window = std::make_unique<pc::Page>(), page = std::make_unique<pc::Page>();
  frontend::DrawHelpPage(*window, frontend::HelpHost::Window);
  frontend::DrawHelpPage(*page, frontend::HelpHost::Page);
  EXPECT_TRUE(ShowsText(*window, "F12 quadratische Pixel"));
  EXPECT_TRUE(ShowsText(*window, "Druck Bildschirmfoto"));
  for (const char* windowOnly : {"F11", "F12", "Druck"}) {
    EXPECT_FALSE(ShowsText(*page, windowOnly)) << windowOnly;
  }
  EXPECT_TRUE(ShowsText(*page, "die Knöpfe unter dem Bild"));
  for (const auto* help : {window.get(), page.get()}) {
    EXPECT_TRUE(ShowsText(*help, "Leertaste oder Tab gehalten"));
    EXPECT_TRUE(ShowsText(*help, "Fragen: J ja, N nein"));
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
