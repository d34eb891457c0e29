// Power-on: whatever a run left behind, the machine starts as new, and no host means the null host.
#include "screen/power_on.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "screen/dialogs.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"
#include "screen/tokens.h"
#include "support/fake_host.h"
#include "turn/start_up.h"

namespace {

constexpr int TokenX = 200;
constexpr int TokenY = 100;

std::vector<int> EightDraws() {
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(pc::Random(1000));
  return draws;
}

// What a run that ended in the middle of a prompt leaves: drawing on both pages with its own
// state, a picture shown and hero 1's token on the map, keys typed ahead and a scan code half
// read, the last key and a message kept, the pointer moved, hidden and confined with releases
// uncounted, the mouse results of the last query, a dialog open and the random generator seeded
// and drawn from.
void LeaveEverythingUsed() {
  pc::SetSolidFill(4);
  pc::Bar(0, 0, 639, 349);
  PutPictureOnScreen(5);
  MakeTokenImages();
  DrawTokenAt(1, TokenX, TokenY, TokenAction::Save);
  LastKey = 'J';
  MessageText = "Hans spielt einen Zwerg";
  pc::SeedRandom(77);
  EightDraws();
  pc::SetActivePage(1);
  pc::Bar(0, 0, 639, 349);
  pc::SetActivePage(0);
  pc::SetVisualPage(1);
  OpenWideDialog();
  pc::SetColor(2);
  pc::SetLineThickness(3);
  pc::PushKeystroke({0, 72});
  ReadKey();
  pc::PushKeystroke({'j', 0});
  pc::ConfineMouseX(100, 200);
  pc::HostMouseMoved(150, 20);
  pc::HostLeftButton(true);
  pc::HostLeftButton(false);
  QueryReleases();
  pc::HostLeftButton(true);
  pc::HostLeftButton(false);
  pc::HideMousePointer();
}

class PowerOnTest : public ::testing::Test {
 protected:
  FakeHost host;
};

TEST_F(PowerOnTest, LeavesTheDisplayBlackWithTheDrawingStateOfTheStart) {
  LeaveEverythingUsed();
  PowerOn();
  EXPECT_TRUE(pc::Display().Pages[0] == pc::Page{});
  EXPECT_TRUE(pc::Display().Pages[1] == pc::Page{});
  EXPECT_EQ(pc::Display().VisualPage, 0);
  // White fill, on page 0, over the whole screen: no viewport of the dialog is left.
  pc::Bar(0, 0, 639, 349);
  pc::Page white;
  white.fill(15);
  EXPECT_TRUE(pc::Display().Pages[0] == white);
}

TEST_F(PowerOnTest, LeavesNoKeyWaitingAndNoScanCodePending) {
  LeaveEverythingUsed();
  PowerOn();
  EXPECT_FALSE(pc::KeystrokeWaiting());
  EXPECT_FALSE(KeyPressed());
}

TEST_F(PowerOnTest, LeavesTheMouseDriverAsItStartsAndNoMouseResults) {
  LeaveEverythingUsed();
  pc::Mouse().Present = false;
  PowerOn();
  const pc::MouseState& mouse = pc::Mouse();
  EXPECT_TRUE(mouse.Present);
  EXPECT_EQ(mouse.X, 320);
  EXPECT_EQ(mouse.Y, 175);
  EXPECT_EQ(mouse.MinX, 0);
  EXPECT_EQ(mouse.MaxX, 639);
  EXPECT_EQ(mouse.HideCounter, -1);
  EXPECT_FALSE(mouse.LeftDown);
  EXPECT_EQ(mouse.ReleaseCount, 0);
  EXPECT_EQ(MouseReleases, 0);
  EXPECT_EQ(MouseX, 0);
  EXPECT_EQ(MouseY, 0);
  EXPECT_EQ(MouseButtons, 0);
}

TEST_F(PowerOnTest, ForgetsTheScreenUnderADialogLeftOpen) {
  LeaveEverythingUsed();
  PowerOn();
  // Closing a dialog that the new run never opened must not bring back the old run's screen.
  CloseWideDialog();
  EXPECT_TRUE(pc::Display().Pages[0] == pc::Page{});
}

TEST_F(PowerOnTest, PutsBackNoTokenOfTheRunBefore) {
  LeaveEverythingUsed();
  PowerOn();
  // Hero 1's token of the new run was never drawn: erasing it leaves the black screen alone.
  DrawTokenAt(1, TokenX, TokenY, TokenAction::Erase);
  EXPECT_TRUE(pc::Display().Pages[0] == pc::Page{});
  EXPECT_TRUE(TokenImages[1].empty());
}

TEST_F(PowerOnTest, ShowsAgainThePictureTheRunBeforeEndedOn) {
  LeaveEverythingUsed();
  PowerOn();
  EXPECT_EQ(ShownPicture, 0);
  EXPECT_EQ(PicturesDrawn, 0u);
  EXPECT_TRUE(PutPictureOnScreen(5));
}

TEST_F(PowerOnTest, KeepsNoLastKeyAndNoMessage) {
  LeaveEverythingUsed();
  PowerOn();
  EXPECT_EQ(LastKey, 0);
  EXPECT_TRUE(MessageText.empty());
}

TEST_F(PowerOnTest, DealsTheNumbersOfTheRunBeforeAgain) {
  // The two runs before are seeded apart.
  pc::SeedRandom(3);
  EightDraws();
  PowerOn();
  const std::vector<int> first = EightDraws();
  LeaveEverythingUsed();
  PowerOn();
  EXPECT_EQ(EightDraws(), first);
}

TEST(NullHost, StartsNoGraphicsSoTheGameEndsWithItsStartUpError) {
  pc::SetHost(nullptr);
  PowerOn();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunGame(""), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Fehler beim Umschalten in die Grafik !\n");
}

TEST(NullHost, PowersOffAtAPollInsteadOfWaitingForEver) {
  pc::SetHost(nullptr);
  PowerOn();
  try {
    ReadKey();
    FAIL() << "ReadKey returned without a key";
  } catch (const pc::PowerOff& off) {
    EXPECT_EQ(off.ExitCode, 1);
  }
}

TEST(NullHost, TakesOverWhenTheHostIsUnplugged) {
  {
    FakeHost fake;
    pc::CurrentHost().Delay(40);
    EXPECT_EQ(fake.Clock, 40u);
  }
  EXPECT_FALSE(pc::CurrentHost().StartGraphics());
  EXPECT_THROW(QueryReleases(), pc::PowerOff);
}

}  // namespace
