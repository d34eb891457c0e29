// Typing a line: the characters taken, Backspace, Enter and a full entry.
#include "screen/text_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "screen/characters.h"
#include "support/scripted_input.h"

namespace {

using namespace scripted;

bool Digit(uint8_t c) { return c >= '0' && c <= '9'; }

// The bank's amount on dialog line 95, digits from x 18.
const TextEntry Amount{
    .X = 18, .Y = 95, .MaxLength = 5, .Takes = Digit, .TextColour = 0, .BlankColour = 7};

// Each character becomes one plain key press, so \b, \r and \x1b stand for Backspace, Enter and
// Esc.
std::vector<Input> Keys(const std::string& keys) {
  std::vector<Input> inputs;
  for (char c : keys) inputs.push_back(Key(static_cast<uint8_t>(c)));
  return inputs;
}

std::vector<DrawnText> Blocks(const ScriptedHost& host) {
  std::vector<DrawnText> blocks;
  for (const DrawnText& text : host.Drawn) {
    if (text.Text == std::string(1, static_cast<char>(FullBlock))) blocks.push_back(text);
  }
  return blocks;
}

// Cells are 8 pixels wide: from x 18 the digits fall on 18, 26 and 34. Backspace takes back the 3
// and blots x 34 in the blank colour 7, and the 4 lands on the same cell.
TEST(TextEntry, BackspaceRemovesTheLastCharacterAndBlotsItsCell) {
  ScriptedHost host(Keys("123\b4\r"));
  EXPECT_EQ(EnterText(Amount), "124");
  std::vector<std::pair<int, std::string>> digits;
  for (const DrawnText& text : host.Drawn) {
    if (text.Text.size() == 1 && Digit(static_cast<uint8_t>(text.Text[0])))
      digits.emplace_back(text.X, text.Text);
  }
  const std::vector<std::pair<int, std::string>> expected{
      {18, "1"}, {26, "2"}, {34, "3"}, {34, "4"}};
  EXPECT_EQ(digits, expected);
  const std::vector<DrawnText> blocks = Blocks(host);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].X, 34);
  EXPECT_EQ(blocks[0].Colour, 7);
}

// No Enter is queued: an entry that still waited after the fifth digit would make the host throw
// once its input is used up.
TEST(TextEntry, EndsByItselfWhenFull) {
  ScriptedHost host(Keys("99999"));
  EXPECT_EQ(EnterText(Amount), "99999");
  EXPECT_TRUE(host.UsedUp());
}

TEST(TextEntry, EnterOnAnEmptyEntryAndOtherKeysAreIgnored) {
  // The literal is split because a hex escape takes in every hex digit after it, so an unbroken
  // one would read 1b7 as one character code.
  ScriptedHost host(
      Keys("\ra-\x1b"
           "7\r"));
  EXPECT_EQ(EnterText(Amount), "7");
  EXPECT_EQ(host.Drawn.size(), 1u);
}

TEST(TextEntry, ExtendedKeyIsTakenWholeEvenWhenItsCodeIsADigit) {
  // Alt+B arrives as 0 and 48, the code of "0".
  ScriptedHost host({Extended('0'), Key('5'), Key(Enter)});
  // Were the scan code read as a key of its own, the result would be 05.
  EXPECT_EQ(EnterText(Amount), "5");
}

TEST(TextEntry, BackspaceOnAnEmptyEntryBlotsTheFirstCellOnlyWhenAsked) {
  {
    ScriptedHost host(Keys("\b1\r"));
    EnterText(Amount);
    EXPECT_TRUE(Blocks(host).empty());
  }
  {
    ScriptedHost host(Keys("\bA\r"));
    TextEntry name = Amount;
    name.Takes = [](uint8_t c) { return c == 'A'; };
    name.BlankWhenEmpty = true;
    EXPECT_EQ(EnterText(name), "A");
    const std::vector<DrawnText> blocks = Blocks(host);
    ASSERT_EQ(blocks.size(), 1u);
    // With nothing to remove, the blot stays on the first cell and does not go one cell left to x
    // 10.
    EXPECT_EQ(blocks[0].X, 18);
  }
}

}  // namespace
