// The frame a front end shows: the visible page with the pointer's masks applied at its hot spot.
#include "platform/pointer_overlay.h"

#include <gtest/gtest.h>

#include "platform/mouse_driver.h"

namespace {

constexpr uint8_t Background = 6;

class PointerOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::InitDisplay();
    pc::SetSolidFill(Background);
    pc::Bar(0, 0, pc::ScreenWidth - 1, pc::ScreenHeight - 1);
    pc::ResetMouseDriver();
    // Row 0: two pixels white over black, two black, the rest see-through.
    // Row 1: the first pixel inverts the screen, the rest see-through.
    pc::PointerShape shape;
    shape.ScreenMask.fill(0xFFFF);
    shape.ScreenMask[0] = 0x0FFF;
    shape.CursorMask[0] = 0xC000;
    shape.CursorMask[1] = 0x8000;
    shape.HotX = 2;
    shape.HotY = 1;
    pc::SetMousePointerShape(shape);
    pc::ShowMousePointer();
  }

  uint8_t At(int x, int y) const { return frame[y * pc::ScreenWidth + x]; }

  pc::Page frame{};
};

TEST_F(PointerOverlayTest, MasksApplyAroundTheHotSpot) {
  pc::PlaceMousePointer(100, 50);
  pc::ComposeVisibleFrame(frame);
  EXPECT_EQ(At(98, 49), 15);
  EXPECT_EQ(At(99, 49), 15);
  EXPECT_EQ(At(100, 49), 0);
  EXPECT_EQ(At(101, 49), 0);
  EXPECT_EQ(At(102, 49), Background);
  EXPECT_EQ(At(98, 50), Background ^ 15);
  EXPECT_EQ(At(99, 50), Background);
  EXPECT_EQ(At(97, 49), Background);
  // The page itself keeps no trace of the pointer.
  EXPECT_EQ(pc::GetPixel(98, 49), Background);
}

TEST_F(PointerOverlayTest, PointerAtTheCornerIsClipped) {
  pc::PlaceMousePointer(pc::ScreenWidth - 1, pc::ScreenHeight - 1);
  pc::ComposeVisibleFrame(frame);
  EXPECT_EQ(At(637, 348), 15);
  EXPECT_EQ(At(638, 348), 15);
  EXPECT_EQ(At(639, 348), 0);
  EXPECT_EQ(At(637, 349), Background ^ 15);
  EXPECT_EQ(At(639, 349), Background);
}

TEST_F(PointerOverlayTest, HiddenPointerLeavesTheVisiblePageAsItIs) {
  pc::SetActivePage(1);
  pc::SetSolidFill(2);
  pc::Bar(0, 0, pc::ScreenWidth - 1, pc::ScreenHeight - 1);
  pc::SetVisualPage(1);
  pc::HideMousePointer();
  pc::PlaceMousePointer(100, 50);
  pc::ComposeVisibleFrame(frame);
  EXPECT_EQ(frame, pc::Display().Pages[1]);
}

}  // namespace
