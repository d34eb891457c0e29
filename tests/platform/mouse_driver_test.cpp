// Tests of the emulated mouse driver services and of the host's input reaching them.
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Works the emulated mouse driver from both sides, the program's service calls and the host's
// moves and button changes, and reads the outcome from pc::Mouse() or a release query. That state
// is shared by the tests, so the order in SetUp matters: the driver must be present for the reset
// to work, and the button must be let up separately because a reset does not do so. The reset
// comes last and also clears any release counted on the way.
class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::Mouse().Present = true;
    pc::HostLeftButton(false);
    pc::ResetMouseDriver();
  }
  void TearDown() override { pc::Mouse().Present = true; }

  static void Click(int x, int y) {
    pc::HostMouseMoved(x, y);
    pc::HostLeftButton(true);
    pc::HostLeftButton(false);
  }
};

TEST_F(MouseDriverTest, ResetRestoresTheDriverDefaults) {
  pc::ShowMousePointer();
  pc::ConfineMouseX(10, 20);
  pc::ConfineMouseY(30, 40);
  pc::SetMousePointerShape(pc::PointerShape{{}, {}, 5, 0});
  pc::SetMouseRatio(4, 4);
  // Leaves a counted release and a moved pointer for the reset to undo.
  Click(15, 35);

  EXPECT_TRUE(pc::ResetMouseDriver());
  const pc::MouseState& mouse = pc::Mouse();
  EXPECT_FALSE(pc::MousePointerShown());
  // One below zero means hidden, so a single show is enough after a reset.
  EXPECT_EQ(mouse.HideCounter, -1);
  // The middle of the 640x350 screen.
  EXPECT_EQ(mouse.X, 320);
  EXPECT_EQ(mouse.Y, 175);
  EXPECT_EQ(mouse.MinX, 0);
  EXPECT_EQ(mouse.MaxX, 639);
  EXPECT_EQ(mouse.MinY, 0);
  EXPECT_EQ(mouse.MaxY, 349);
  EXPECT_EQ(mouse.RatioX, 8);
  EXPECT_EQ(mouse.RatioY, 16);
  EXPECT_EQ(mouse.Shape.HotX, 0);
  EXPECT_EQ(mouse.Shape.HotY, 0);
  EXPECT_EQ(pc::QueryMouseReleases().Releases, 0);
}

TEST_F(MouseDriverTest, DefaultArrowShowsItsTipAtTheHotSpot) {
  const pc::PointerShape& arrow = pc::Mouse().Shape;
  // Bit 15 is the leftmost pixel, so shifting by HotX selects the hot spot's column. A clear bit
  // in the screen mask blots out the screen there.
  const uint16_t tip = 0x8000 >> arrow.HotX;
  EXPECT_EQ(arrow.ScreenMask[arrow.HotY] & tip, 0);
  int opaque = 0;
  // Counts the clear bits: a row of 0x3FFF has 14 set and adds 2.
  for (const uint16_t row : arrow.ScreenMask) opaque += 16 - std::popcount(row);
  EXPECT_GT(opaque, 20);
}

TEST_F(MouseDriverTest, PointerShowsOnlyWhenTheHideCounterIsZero) {
  EXPECT_FALSE(pc::MousePointerShown());
  pc::ShowMousePointer();
  EXPECT_TRUE(pc::MousePointerShown());
  // Showing a shown pointer does not store up shows.
  pc::ShowMousePointer();
  EXPECT_EQ(pc::Mouse().HideCounter, 0);
  pc::HideMousePointer();
  pc::HideMousePointer();
  EXPECT_EQ(pc::Mouse().HideCounter, -2);
  // Hides add up: from -2 the first show only reaches -1, and the second brings the pointer back.
  pc::ShowMousePointer();
  EXPECT_FALSE(pc::MousePointerShown());
  pc::ShowMousePointer();
  EXPECT_TRUE(pc::MousePointerShown());
}

TEST_F(MouseDriverTest, PlaceClampsToTheRange) {
  pc::ConfineMouseX(10, 610);
  pc::ConfineMouseY(295, 319);
  pc::PlaceMousePointer(423, 311);
  EXPECT_EQ(pc::Mouse().X, 423);
  EXPECT_EQ(pc::Mouse().Y, 311);
  pc::PlaceMousePointer(700, -5);
  EXPECT_EQ(pc::Mouse().X, 610);
  EXPECT_EQ(pc::Mouse().Y, 295);
}

TEST_F(MouseDriverTest, HostMovesAreClampedToTheRange) {
  pc::ConfineMouseX(222, 350);
  pc::ConfineMouseY(145, 152);
  pc::HostMouseMoved(0, 349);
  EXPECT_EQ(pc::Mouse().X, 222);
  EXPECT_EQ(pc::Mouse().Y, 152);
}

TEST_F(MouseDriverTest, RangeGivenBackwardsIsSwappedAndPullsThePointerInside) {
  // The reset left the pointer at (320, 175), outside both new ranges, so it moves to the nearest
  // edges, 400 and 10.
  pc::ConfineMouseX(500, 400);
  pc::ConfineMouseY(10, 0);
  const pc::MouseState& mouse = pc::Mouse();
  EXPECT_EQ(mouse.MinX, 400);
  EXPECT_EQ(mouse.MaxX, 500);
  EXPECT_EQ(mouse.MinY, 0);
  EXPECT_EQ(mouse.MaxY, 10);
  EXPECT_EQ(mouse.X, 400);
  EXPECT_EQ(mouse.Y, 10);
}

TEST_F(MouseDriverTest, ReleaseQueryReportsReleasesSinceTheLastQueryThenStartsAgain) {
  Click(100, 50);
  Click(120, 60);
  // Moves away after the last release, so that the report must give the place of the release and
  // not that of the pointer.
  pc::HostMouseMoved(300, 300);
  const pc::ReleaseReport first = pc::QueryMouseReleases();
  EXPECT_EQ(first.Releases, 2);
  EXPECT_EQ(first.X, 120);
  EXPECT_EQ(first.Y, 60);
  EXPECT_EQ(first.Buttons, 0);

  // A query clears the count but keeps the last position.
  const pc::ReleaseReport second = pc::QueryMouseReleases();
  EXPECT_EQ(second.Releases, 0);
  EXPECT_EQ(second.X, 120);
  EXPECT_EQ(second.Y, 60);
}

TEST_F(MouseDriverTest, OnlyAPressFollowedByAReleaseCounts) {
  // The button is already up, so this is no release.
  pc::HostLeftButton(false);
  pc::HostLeftButton(true);
  const pc::ReleaseReport held = pc::QueryMouseReleases();
  EXPECT_EQ(held.Releases, 0);
  EXPECT_EQ(held.Buttons, 1);
  // Held across a reset, the button still counts when it comes up.
  pc::ResetMouseDriver();
  // The button was still down through the reset, so this repeated press changes nothing. The
  // release is reported at the centre, where the reset put the pointer.
  pc::HostLeftButton(true);
  pc::HostLeftButton(false);
  const pc::ReleaseReport released = pc::QueryMouseReleases();
  EXPECT_EQ(released.Releases, 1);
  EXPECT_EQ(released.X, 320);
  EXPECT_EQ(released.Y, 175);
}

TEST_F(MouseDriverTest, ShapeAndRatioAreKept) {
  pc::PointerShape shape;
  shape.ScreenMask.fill(0x3FFF);
  shape.CursorMask[1] = 0x4000;
  shape.HotX = 5;
  pc::SetMousePointerShape(shape);
  pc::SetMouseRatio(16, 32);
  EXPECT_EQ(pc::Mouse().Shape.ScreenMask, shape.ScreenMask);
  EXPECT_EQ(pc::Mouse().Shape.CursorMask, shape.CursorMask);
  EXPECT_EQ(pc::Mouse().Shape.HotX, 5);
  EXPECT_EQ(pc::Mouse().RatioX, 16);
  EXPECT_EQ(pc::Mouse().RatioY, 32);
}

TEST_F(MouseDriverTest, WithoutADriverTheServicesDoNothing) {
  // SetUp has already reset the driver, so the defaults checked below, such as MaxX 639, show that
  // the calls were ignored.
  pc::Mouse().Present = false;
  EXPECT_FALSE(pc::ResetMouseDriver());
  pc::ShowMousePointer();
  pc::PlaceMousePointer(10, 10);
  pc::ConfineMouseX(0, 5);
  Click(100, 100);
  EXPECT_FALSE(pc::MousePointerShown());
  EXPECT_EQ(pc::Mouse().MaxX, 639);
  const pc::ReleaseReport report = pc::QueryMouseReleases();
  EXPECT_EQ(report.Releases, 0);
  EXPECT_EQ(report.Buttons, 0);
}

}  // namespace
