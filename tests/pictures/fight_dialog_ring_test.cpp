// The fight scenes leave the fight window's frame visible: the wall or ground just around it is
// mostly neither black nor dark grey.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/fight_window.h"
#include "platform/display.h"
#include "screen/dialogs.h"
#include "screen/pcx_reader.h"
#include "screen/picture_numbers.h"
#include "support/replay_harness.h"

namespace {

constexpr uint8_t Unused = 14;  // a colour neither the dialog nor the fight window draws with
constexpr int RingWidth = 4;

using pc::Box;

// Where the fight window covers the screen, found by opening it over a plain page as a fight
// does and looking at what it changed.
Box FightWindowBox() {
  pc::InitDisplay();
  pc::Display().Pages[0].fill(Unused);
  OpenWideDialog();
  ClearFightWindow();
  Box box{pc::ScreenWidth, pc::ScreenHeight, -1, -1};  // empty, to grow
  for (int y = 0; y < pc::ScreenHeight; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      if (pc::Display().Pages[0][y * pc::ScreenWidth + x] == Unused) continue;
      box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
             std::max(box.Bottom, y)};
    }
  }
  CloseWideDialog();
  return box;
}

// The share of the ring of pixels just outside the box that is black or dark grey.
double DarkShareAround(const pc::Page& page, const Box& box) {
  int dark = 0, all = 0;
  for (int y = box.Top - RingWidth; y <= box.Bottom + RingWidth; ++y) {
    for (int x = box.Left - RingWidth; x <= box.Right + RingWidth; ++x) {
      const bool inside = x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom;
      if (inside || x < 0 || y < 0 || x >= pc::ScreenWidth || y >= pc::ScreenHeight) continue;
      const uint8_t colour = page[y * pc::ScreenWidth + x];
      dark += colour == 0 || colour == 8;
      ++all;
    }
  }
  return all == 0 ? 1.0 : double(dark) / all;
}

TEST(FightDialogRingTest, TheWindowIsTheWideDialogWithRoomAroundItOnTheScreen) {
  const Box box = FightWindowBox();
  EXPECT_EQ(box.Left, DialogLeft);
  EXPECT_EQ(box.Top, DialogTop);
  EXPECT_GT(box.Right - box.Left, 300);
  EXPECT_LT(box.Right + RingWidth, pc::ScreenWidth);
  EXPECT_LT(box.Bottom + RingWidth, pc::ScreenHeight);
}

TEST(FightDialogRingTest, TheFightScenesAroundTheWindowAreMostlyLight) {
  const Box box = FightWindowBox();
  for (int number : {0, 21}) {
    SCOPED_TRACE("picture " + std::to_string(number));
    pc::InitDisplay();
    ASSERT_EQ(LoadPcxPicture(BuildFolder() + "/" + PictureFileName(number)), 0);
    EXPECT_LE(DarkShareAround(pc::Display().Pages[0], box), 0.15);
  }
}

TEST(FightDialogRingTest, ADarkWallAroundTheWindowIsMeasuredAsSuch) {
  const Box box = FightWindowBox();
  pc::Page page{};
  page.fill(8);
  EXPECT_DOUBLE_EQ(DarkShareAround(page, box), 1.0);
  page.fill(7);
  EXPECT_DOUBLE_EQ(DarkShareAround(page, box), 0.0);
  // Black only in the top ring: its share is the top's part of the ring.
  for (int y = box.Top - RingWidth; y < box.Top; ++y) {
    for (int x = box.Left - RingWidth; x <= box.Right + RingWidth; ++x) {
      page[y * pc::ScreenWidth + x] = 0;
    }
  }
  const double top = RingWidth * (box.Right - box.Left + 1 + 2 * RingWidth);
  const double ring = top * 2 + RingWidth * 2.0 * (box.Bottom - box.Top + 1);
  EXPECT_DOUBLE_EQ(DarkShareAround(page, box), top / ring);
}

}  // namespace
