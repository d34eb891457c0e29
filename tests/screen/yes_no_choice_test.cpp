// The yes/no question on a dialog line: its answers, its pointer, and the ferry's own pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using namespace scripted;

struct AnswerCase {
  const char* Name;
  std::vector<Input> Inputs;
  uint8_t Answer;
};

class YesNoAnswer : public ::testing::TestWithParam<AnswerCase> {};

// The small dialog's origin lies at screen (200, 100): a click at x 263 is dialog column 63, still
// Ja, and 264 is column 64, Nein. A click at x 0 is held at the left bound 222, column 22, and so
// counts as Ja.
TEST_P(YesNoAnswer, IsJOrN) {
  const AnswerCase& c = GetParam();
  ScriptedHost host(c.Inputs);
  OpenSmallDialog();
  YesNoChoice(45);
  CloseSmallDialog();
  EXPECT_EQ(LastKey, c.Answer);
  EXPECT_TRUE(host.UsedUp());
  EXPECT_FALSE(pc::MousePointerShown());
}

// Dialog columns 15..63 are "Ja"; the pointer cannot leave screen columns 222..350.
INSTANTIATE_TEST_SUITE_P(
    Answers, YesNoAnswer,
    ::testing::Values(AnswerCase{"ClickOnColumn63IsJa", {Click(263, 147)}, 'J'},
                      AnswerCase{"ClickOnColumn64IsNein", {Click(264, 147)}, 'N'},
                      AnswerCase{"ClickLeftOfTheBoxIsStillJa", {Click(0, 147)}, 'J'},
                      AnswerCase{"LowerCaseJ", {Key('j')}, 'J'},
                      AnswerCase{"LowerCaseN", {Key('n')}, 'N'},
                      AnswerCase{"OtherKeysAreIgnored", {Key('x'), Key(Esc), Key('J')}, 'J'},
                      AnswerCase{"DoubleClickIsIgnored", {DoubleClick(240, 147), Key('n')}, 'N'},
                      // Keypad plus arrives as 0 and 78, the code of "N": taken whole, it is no
                      // answer.
                      AnswerCase{"ExtendedKeyIsTakenWhole", {Extended('N'), Key('j')}, 'J'}),
    CaseName());

TEST(YesNoChoice, DrawsTheLineAndPutsThePointerOnNein) {
  ScriptedHost host({Key('n')});
  OpenSmallDialog();
  // Off the expected spot, so that 340 can only come from the question itself.
  pc::Mouse().X = 0;
  YesNoChoice(55);
  const pc::MouseState& mouse = pc::Mouse();
  // 340 is dialog column 140, within Nein. The vertical values follow the line: its top is 55 plus
  // 100, the pointer starts 5 below that and the bounds end 7 below it.
  EXPECT_EQ(mouse.X, 340);
  EXPECT_EQ(mouse.Y, 160);
  EXPECT_EQ(mouse.MinX, 222);
  EXPECT_EQ(mouse.MaxX, 350);
  EXPECT_EQ(mouse.MinY, 155);
  EXPECT_EQ(mouse.MaxY, 162);
  ASSERT_FALSE(host.Drawn.empty());
  EXPECT_EQ(host.Drawn.front().Text, "  Ja        Nein");
  EXPECT_EQ(host.Drawn.front().X, 210);
  EXPECT_EQ(host.Drawn.front().Y, 155);
  // The thin boxes around the two words, in dialog coordinates.
  EXPECT_EQ(pc::GetPixel(16, 53), 0);
  EXPECT_EQ(pc::GetPixel(17, 54), 7);
  EXPECT_EQ(pc::GetPixel(58, 63), 0);
  EXPECT_EQ(pc::GetPixel(99, 55), 7);
  EXPECT_EQ(pc::GetPixel(100, 55), 0);
  EXPECT_EQ(pc::GetPixel(146, 63), 0);
  CloseSmallDialog();
}

// The double click counts only because of ReleaseRule::Any; under the default rule such input is
// ignored. Screen x 250 is dialog column 50, so the answer is Ja.
TEST(YesNoChoice, FerryPointerStaysWhereItIsAndTakesAnyRelease) {
  ScriptedHost host({DoubleClick(250, 150)});
  OpenSmallDialog();
  pc::HostMouseMoved(300, 148);
  YesNoChoice(45, {.Box = {216, 143, 346, 153}, .Release = ReleaseRule::Any});
  EXPECT_EQ(LastKey, 'J');
  const pc::MouseState& mouse = pc::Mouse();
  // The box is given as left, top, right, bottom in screen coordinates and replaces the bounds
  // worked out from the line.
  EXPECT_EQ(mouse.MinX, 216);
  EXPECT_EQ(mouse.MaxY, 153);
  CloseSmallDialog();
}

TEST(YesNoChoice, FerryPointerIsNotMovedToNein) {
  // Answered by key, since a click would move the pointer itself.
  ScriptedHost host({Key('N')});
  OpenSmallDialog();
  pc::HostMouseMoved(230, 150);
  YesNoChoice(45, {.Box = {216, 143, 346, 153}, .Release = ReleaseRule::Any});
  // By default the question would have put X at 340.
  EXPECT_EQ(pc::Mouse().X, 230);
  EXPECT_EQ(pc::Mouse().Y, 150);
  CloseSmallDialog();
}

}  // namespace
