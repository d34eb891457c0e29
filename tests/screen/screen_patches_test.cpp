// Dialogs and tokens give back the screen they covered, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "screen/dialogs.h"
#include "screen/pictures.h"
#include "screen/power_on.h"
#include "screen/tokens.h"
#include "support/fake_host.h"

namespace {

// A page where every pixel differs from its neighbours, so that a patch put back one pixel off
// shows.
void DrawBusyPage() {
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) pc::PutPixel(x, y, (7 * x + 13 * y) % 16);
  }
}

class ScreenPatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PowerOn();
    ShownPicture = 1;
    MakeTokenImages();
    DrawBusyPage();
    before = pc::Display().Pages[0];
  }
  void TearDown() override { ShownPicture = 0; }
  bool PageAsBefore() const { return pc::Display().Pages[0] == before; }

  FakeHost host;
  pc::Page before;
};

TEST_F(ScreenPatchTest, ADialogClosedLeavesThePageAsItWasAndTheWholeScreenToDrawOn) {
  struct Case {
    const char* Name;
    void (*Open)();
    void (*Close)();
  };
  const Case cases[] = {{"small", OpenSmallDialog, CloseSmallDialog},
                        {"wide", OpenWideDialog, CloseWideDialog}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Open();
    EXPECT_FALSE(PageAsBefore());
    pc::OutTextXY(10, 5, "Hans ist im Kampf gefallen !");
    ClearDialogLine(35);
    c.Close();
    EXPECT_TRUE(PageAsBefore());
    // The dialog's viewport is gone: (0, 0) is the screen's corner again.
    pc::PutPixel(0, 0, 9);
    EXPECT_EQ(pc::Display().Pages[0][0], 9);
    pc::PutPixel(0, 0, before[0]);
  }
}

TEST_F(ScreenPatchTest, ATokenDrawnAndErasedLeavesThePageAsItWas) {
  const int x = 307, y = 148;
  for (int t = 1; t <= TokenCount; ++t) {
    SCOPED_TRACE("token " + std::to_string(t));
    DrawTokenAt(t, x, y, TokenAction::Save);
    // The box in the hero's colour with its white frame, its corner at (x - 7, y - 3).
    EXPECT_EQ(pc::GetPixel(x - 7, y - 3), 15);
    EXPECT_EQ(pc::GetPixel(x - 5, y), 10 + t);
    EXPECT_EQ(pc::GetPixel(x - 3, y + 2), 15);
    DrawTokenAt(t, x, y, TokenAction::Erase);
    EXPECT_TRUE(PageAsBefore());
  }
}

TEST_F(ScreenPatchTest, TokensOnOneSpotErasedInTurnLeaveThePageAsItWas) {
  // The second token keeps the first one's image as its patch, so erasing in the opposite order
  // of drawing gives back the map.
  DrawTokenAt(1, 307, 148, TokenAction::Save);
  DrawTokenAt(2, 307, 148, TokenAction::Save);
  DrawTokenAt(2, 307, 148, TokenAction::Erase);
  EXPECT_EQ(pc::GetPixel(302, 148), 11);
  DrawTokenAt(1, 307, 148, TokenAction::Erase);
  EXPECT_TRUE(PageAsBefore());
}

TEST_F(ScreenPatchTest, TheOverviewMapShowsNoToken) {
  ShownPicture = 12;
  DrawTokenAt(1, 307, 148, TokenAction::Save);
  EXPECT_TRUE(PageAsBefore());
}

}  // namespace
