// The action of a fight, duel or toll field, by letter or by toolbar button.
#include "screen/action_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using namespace scripted;

struct ActionCase {
  const char* Name;
  // The letters this prompt accepts. A button whose letter is not among them is ignored, just like
  // a key.
  const char* Actions;
  std::vector<Input> Inputs;
  uint8_t Chosen;
};

class Action : public ::testing::TestWithParam<ActionCase> {};

TEST_P(Action, IsALetterOrAButton) {
  const ActionCase& c = GetParam();
  ScriptedHost host(c.Inputs);
  EXPECT_EQ(ChooseAction({.Actions = c.Actions}), c.Chosen);
  // The script must be consumed to its end. With "KZF" a click at x 320 hits button 7, whose H is
  // not offered, so the K has to come from the second click at x 230.
  EXPECT_TRUE(host.UsedUp());
}

// Buttons 5 to 8 lie at x 210..245, 260..295, 310..345 and 360..395 of the toolbar, y 295..319.
INSTANTIATE_TEST_SUITE_P(
    Actions, Action,
    ::testing::Values(
        ActionCase{"Button5IsK", "KZF", {Click(210, 300)}, 'K'},
        ActionCase{"Button6IsZ", "KZF", {Click(295, 319)}, 'Z'},
        ActionCase{"Button7IsH", "KHF", {Click(310, 295)}, 'H'},
        ActionCase{"Button8IsF", "KF", {Click(395, 300)}, 'F'},
        ActionCase{"ButtonNotOfThePromptIsNothing", "KZF", {Click(320, 300), Click(230, 300)}, 'K'},
        ActionCase{
            "OtherButtonsAreNothing", "KF", {Click(420, 300), Click(230, 320), Key('f')}, 'F'},
        ActionCase{"LetterInEitherCase", "KHF", {Key('h')}, 'H'},
        ActionCase{"LetterNotOfThePromptIsNothing", "KF", {Key('Z'), Key('K')}, 'K'},
        // Left arrow is 0 and 75, the code of "K".
        ActionCase{"ExtendedKeyIsTakenWhole", "KF", {Extended('K'), Key('F')}, 'F'}),
    CaseName());

TEST(Action, ClickMovesThePlaceAndThePointerWaitsThereNextTime) {
  // The first click is on button 7, which "KF" does not offer, and the second is on button 5,
  // which gives K. `place` must end at the second click.
  ScriptedHost host({Click(330, 300), Click(240, 310)});
  pc::Point place{298, 305};
  EXPECT_EQ(ChooseAction({.Actions = "KF", .Place = &place, .PlaceEachWait = true}), 'K');
  EXPECT_EQ(place.X, 240);
  EXPECT_EQ(place.Y, 310);
}

TEST(Action, PointerIsPutOnThePlaceBeforeEachWait) {
  // The x is not offered, so the prompt has to wait a second time before the k ends it.
  ScriptedHost host({Key('x'), Key('k')});
  pc::Point place{298, 305};
  // The pointer is moved away from `place` first; otherwise finding it there afterwards would
  // prove nothing.
  pc::HostMouseMoved(100, 100);
  ChooseAction({.Actions = "KF", .Place = &place, .PlaceEachWait = true});
  EXPECT_EQ(pc::Mouse().X, 298);
  EXPECT_EQ(pc::Mouse().Y, 305);
}

TEST(Action, WithoutPlaceEachWaitThePointerStays) {
  ScriptedHost host({Key('k')});
  pc::Point place{298, 305};
  pc::HostMouseMoved(100, 100);
  // `Place` alone does not move the pointer. Only together with `PlaceEachWait` is it put there,
  // so it stays at x 100 here.
  ChooseAction({.Actions = "KF", .Place = &place});
  EXPECT_EQ(pc::Mouse().X, 100);
}

}  // namespace
