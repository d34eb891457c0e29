// Menu lines and price lists chosen by key and by click row.
#include "screen/menu_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/characters.h"
#include "screen/price_list.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using namespace scripted;

// The weaponsmith's menu: three lines at dialog rows 25, 35 and 45.
constexpr MenuBand ShopBands[] = {{25, 33, 'K'}, {34, 43, 'V'}, {44, 53, Esc}};

struct MenuCase {
  const char* Name;
  // Whether a typed letter is raised to upper case before it is compared with the keys: with it k
  // chooses K, without it k is ignored.
  bool UpperCase;
  std::vector<Input> Inputs;
  uint8_t Chosen;
};

class MenuLine : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuLine, GivesTheKeyOfTheLine) {
  const MenuCase& c = GetParam();
  ScriptedHost host(c.Inputs);
  // The bands count rows within the dialog, and `ClickBase` is added to reach the screen: 25 to 33
  // becomes y 125 to 133. The cases click on both sides of the edges, so 133 is still K, 134 is V,
  // and 124 and 154 hit nothing.
  const uint8_t key = ChooseMenuLine(
      {.Bands = ShopBands, .Keys = "KV\x1b", .UpperCase = c.UpperCase, .ClickBase = 100});
  EXPECT_EQ(key, c.Chosen);
  // The choice is also left in `LastKey`, for a click as well as for a key, and must agree with
  // the returned value.
  EXPECT_EQ(LastKey, c.Chosen);
  EXPECT_TRUE(host.UsedUp());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MenuLine,
    ::testing::Values(
        MenuCase{"LowerCaseCountsWhenUpperCased", true, {Key('k')}, 'K'},
        MenuCase{"LowerCaseIsIgnoredOtherwise", false, {Key('k'), Key('V')}, 'V'},
        MenuCase{"FirstRowOfTheFirstLine", true, {Click(300, 125)}, 'K'},
        MenuCase{"LastRowOfTheFirstLine", true, {Click(300, 133)}, 'K'},
        MenuCase{"FirstRowOfTheSecondLine", true, {Click(300, 134)}, 'V'},
        MenuCase{"EscLine", true, {Click(300, 153)}, Esc},
        MenuCase{"AboveTheLinesIsNothing", true, {Click(300, 124), Key(Esc)}, Esc},
        MenuCase{"BelowTheLinesIsNothing", true, {Click(300, 154), Key('v')}, 'V'},
        MenuCase{"OtherKeysAreIgnored", true, {Key('x'), Key('1'), Key(Enter), Key(Esc)}, Esc},
        // Left arrow is 0 and 75, the code of "K": taken whole, it means nothing.
        MenuCase{"ExtendedKeyIsTakenWhole", true, {Extended('K'), Key('v')}, 'V'}),
    CaseName());

TEST(MenuLine, OverlappingBandsGoToTheFirstListed) {
  constexpr MenuBand bands[] = {{30, 40, '2'}, {25, 35, '1'}};
  // Counted from 100, y 132 is row 32, which lies in both bands. The order of the list decides,
  // not the order of the rows, so rearranging overlapping bands changes the choice.
  ScriptedHost host({Click(300, 132)});
  EXPECT_EQ(ChooseMenuLine({.Bands = bands, .Keys = "12"}), '2');
}

TEST(MenuLine, BandOfAKeyTheMenuDoesNotTakeIsNoChoice) {
  constexpr MenuBand bands[] = {{25, 33, 'T'}, {34, 43, Esc}};
  // The first click is on row 30, in the band of T, but T is not among the keys, so the menu goes
  // on waiting. The second, on row 40, gives Esc.
  ScriptedHost host({Click(300, 130), Click(300, 140)});
  EXPECT_EQ(ChooseMenuLine({.Bands = bands, .Keys = "\x1b"}), Esc);
}

TEST(MenuLine, ASingleReleaseMenuWaitsOutADoubleClick) {
  // The double click lies on the first line and would give K if it counted. It is passed over, and
  // the single click on row 40 gives V.
  ScriptedHost host({DoubleClick(300, 130), Click(300, 140)});
  EXPECT_EQ(ChooseMenuLine({.Bands = ShopBands, .Keys = "KV", .Release = ReleaseRule::ExactlyOne}),
            'V');
}

struct PriceCase {
  const char* Name;
  int FirstRow, Count;
  std::vector<Input> Inputs;
  uint8_t Chosen;
};

class PriceListChoice : public ::testing::TestWithParam<PriceCase> {};

// The result is the digit character of the line, counted from '0', or Esc for the line below the
// list. A digit past the end is ignored: with three lines '3' is passed over and '2' is taken.
TEST_P(PriceListChoice, GivesTheDigitOfTheLineOrEsc) {
  const PriceCase& c = GetParam();
  ScriptedHost host(c.Inputs);
  EXPECT_EQ(ChoosePriceLine({.FirstRow = c.FirstRow, .Count = c.Count}), c.Chosen);
  EXPECT_TRUE(host.UsedUp());
}

// A Krieger's weapons: nine lines from row 15, "[ESC] Zurück" at row 105. A Magier's: three. A
// Magier's shields at the armour dealer: one line at row 25, "[ESC] Zurück" at row 35.
INSTANTIATE_TEST_SUITE_P(
    Lists, PriceListChoice,
    ::testing::Values(
        PriceCase{"FirstLineFromItsOwnRow", 15, 9, {Click(300, 114), Click(300, 115)}, '0'},
        PriceCase{"FirstLineToEightBelow", 15, 9, {Click(300, 123)}, '0'},
        PriceCase{"LaterLinesFromOneAbove", 15, 9, {Click(300, 124)}, '1'},
        PriceCase{"LastLine", 15, 9, {Click(300, 194)}, '8'},
        PriceCase{"EscFromOneAboveItsLine", 15, 9, {Click(300, 204)}, Esc},
        PriceCase{"EscToEightBelowItsLine", 15, 9, {Click(300, 213)}, Esc},
        PriceCase{"DigitPastTheListIsIgnored", 15, 3, {Key('3'), Key('2')}, '2'},
        PriceCase{"DigitKey", 15, 9, {Key('8')}, '8'},
        PriceCase{"EscKey", 15, 3, {Key('a'), Key(Esc)}, Esc},
        PriceCase{"OneLineList", 25, 1, {Click(300, 125)}, '0'},
        PriceCase{"OneLineListEscBand", 25, 1, {Click(300, 134)}, Esc},
        PriceCase{"BelowEscIsNothing", 25, 1, {Click(300, 144), Key('0')}, '0'}),
    CaseName());

TEST(PriceList, BackLineFollowsTheLastEntry) {
  // The way back stands where one more entry would: 15 + 9 * 10 = 105, and below 25 + 1 * 10 = 35.
  EXPECT_EQ(BackRow({.FirstRow = 15, .Count = 9}), 105);
  EXPECT_EQ(BackRow({.FirstRow = 25, .Count = 1}), 35);
}

TEST(PriceList, LineRightAlignsThePriceInFourPlaces) {
  // Only the price is padded, to four places: 10 gets two spaces, 500 one and 1200 none. Names and
  // the gap after them are used as given, so the caller must pad them for the prices to stand in
  // one column.
  EXPECT_EQ(PriceLine(0, "Dolch       ", "  ", 10),
            "0) Dolch       "
            "  "
            "  10 T");
  EXPECT_EQ(PriceLine(2, "Mag. Schild", " ", 500),
            "2) Mag. Schild"
            " "
            " 500 T");
  EXPECT_EQ(PriceLine(8, "Langschwert ", "  ", 1200),
            "8) Langschwert "
            "  "
            "1200 T");
}

}  // namespace
