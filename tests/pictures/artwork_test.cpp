// Tests of the game's own pictures as the build writes them and the game loads them.
#include "artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/walk_pad.h"
#include "core/board_data.h"
#include "core/game_state.h"
#include "core/hero_view.h"
#include "core/walk_directions.h"
#include "landscape.h"
#include "pcx_writer.h"
#include "picture_test_helpers.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/font.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"
#include "screen/power_on.h"
#include "screen/toolbar.h"
#include "support/replay_harness.h"

namespace {

constexpr int PictureNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21};

// Drawing takes a while, so each picture is drawn once for all tests.
const Canvas& Drawn(int number) {
  static std::map<int, Canvas> drawn;
  auto found = drawn.find(number);
  if (found == drawn.end()) found = drawn.emplace(number, DrawPicture(number)).first;
  return found->second;
}

// The built file, loaded by the game into page 0.
pc::Page Loaded(int number) {
  PictureHost host;
  PowerOn();
  ResetGameState();
  ShownPicture = number == 0 ? 1 : 0;
  ProgramDir = BuildFolder();
  ShowPicture(static_cast<uint8_t>(number));
  EXPECT_EQ(host.Pictures, (std::vector<std::pair<int, bool>>{{number, true}}));
  return pc::Display().Pages[0];
}

struct Screen {
  pc::Page Pixels;
  uint8_t At(int x, int y) const { return Pixels[y * pc::ScreenWidth + x]; }
};

std::map<int, Screen>& LoadedMaps() {
  static std::map<int, Screen> maps;
  if (maps.empty()) {
    for (int map = 1; map <= MapCount; ++map) maps[map] = Screen{Loaded(map)};
  }
  return maps;
}

// Loading points ProgramDir at the build folder; later tests must not find the pictures there.
class ArtworkTest : public ::testing::Test {
 protected:
  void TearDown() override { ProgramDir.clear(); }
};

TEST_F(ArtworkTest, BuildWritesEveryPictureAsTheArtworkDrawsIt) {
  for (int number : PictureNumbers) {
    SCOPED_TRACE("picture " + std::to_string(number));
    ASSERT_TRUE(CanDraw(number));
    std::ifstream in(BuildFolder() + "/" + PictureFileName(number), std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::vector<uint8_t> built{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    EXPECT_TRUE(built == EncodePcx(Drawn(number)));
  }
}

TEST_F(ArtworkTest, DrawingIsTheSameEveryTime) {
  EXPECT_TRUE(DrawPicture(2).Pixels == Drawn(2).Pixels);
  EXPECT_TRUE(DrawPicture(14).Pixels == Drawn(14).Pixels);
}

TEST_F(ArtworkTest, MapsDecodeBackToTheirOwnImage) {
  for (int map = 1; map <= MapCount; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    EXPECT_TRUE(LoadedMaps()[map].Pixels == Drawn(map).Pixels);
  }
}

TEST_F(ArtworkTest, OtherPicturesDecodeBackToTheirOwnImage) {
  for (int number : {0, 12, 13, 14, 15, 16, 21}) {
    SCOPED_TRACE("picture " + std::to_string(number));
    EXPECT_TRUE(Loaded(number) == Drawn(number).Pixels);
  }
}

// A hero's token covers x - 7 .. x - 2, y - 3 .. y + 3 of his field: there every map shows the
// plain dark grey of a stone or of a coloured stone's hollow, never a token's colour or white, so
// that every token stands out wherever it is. Around it the stone shows what waits on the field,
// in the colours the start screen explains.
TEST_F(ArtworkTest, EveryFieldOnScreenIsAStoneOfItsKindWithADarkPlaceForTheToken) {
  for (int map = 1; map <= MapCount; ++map) {
    const Screen& screen = LoadedMaps()[map];
    for (int field = 1; field <= FieldCount(map); ++field) {
      const FieldRecord& f = Boards[map][field];
      if (f.X - 7 < 0 || f.X - 2 >= pc::ScreenWidth || f.Y - 5 < 0) continue;
      SCOPED_TRACE("map " + std::to_string(map) + " field " + std::to_string(field));
      for (int y = f.Y - 3; y <= f.Y + 3; ++y) {
        for (int x = f.X - 7; x <= f.X - 2; ++x) ASSERT_EQ(screen.At(x, y), 8) << x << "," << y;
      }
      uint8_t kind = 8;
      if (f.Flags & MonstersA) kind = 2;
      if (f.Flags & (MonstersB | Encounter)) kind = 4;
      if (f.Flags & MonstersC) kind = 5;
      EXPECT_EQ(screen.At(f.X - 5, f.Y - 5), kind);
    }
  }
}

// The three kinds of monster stones differ in shape as well as colour, so that they can be told
// apart without seeing colours: below the hollow, every stone of a kind shows the same pattern of
// dark marks, and no two kinds show the same.
TEST_F(ArtworkTest, MonsterStonesOfEachKindCarryMarksOfTheirOwn) {
  std::map<int, std::set<std::vector<bool>>> patterns;  // by the stone's colour
  for (int map = 1; map <= MapCount; ++map) {
    const Screen& screen = LoadedMaps()[map];
    for (int field = 1; field <= FieldCount(map); ++field) {
      const FieldRecord& f = Boards[map][field];
      const int x = f.X - 5;
      if (x - 4 < 0 || x + 4 >= pc::ScreenWidth || f.Y + 6 > LandBottom) continue;
      if (!(f.Flags & (MonstersA | MonstersB | MonstersC | Encounter))) continue;
      std::vector<bool> marks;
      for (int y = f.Y + 5; y <= f.Y + 6; ++y) {
        for (int dx = -4; dx <= 4; ++dx) marks.push_back(screen.At(x + dx, y) == Black);
      }
      patterns[screen.At(x, f.Y - 5)].insert(marks);
    }
  }
  ASSERT_EQ(patterns.size(), 3u);
  std::set<std::vector<bool>> all;
  for (const auto& [colour, shapes] : patterns) {
    EXPECT_EQ(shapes.size(), 1u) << "colour " << colour;
    all.insert(shapes.begin(), shapes.end());
  }
  EXPECT_EQ(all.size(), 3u);
}

// The text's glyph pixels in the colour somewhere inside the box.
bool ShowsText(const Screen& screen, int left, int top, int right, int bottom,
               const std::string& utf8, uint8_t colour) {
  const std::string text = pc::Cp437(utf8);
  const int width = static_cast<int>(text.size()) * 8;
  for (int y = top; y + 7 <= bottom; ++y) {
    for (int x = left; x + width - 1 <= right; ++x) {
      bool all = true;
      for (size_t i = 0; i < text.size() && all; ++i) {
        const pc::Glyph& glyph = pc::GlyphOf(static_cast<uint8_t>(text[i]));
        for (int row = 0; row < 8 && all; ++row) {
          for (int column = 0; column < 8 && all; ++column) {
            const bool set = glyph[row] & (0x80 >> column);
            const bool drawn = screen.At(x + static_cast<int>(i) * 8 + column, y + row) == colour;
            if (set && !drawn) all = false;
          }
        }
      }
      if (all) return true;
    }
  }
  return false;
}

// Every way off a map has its sign with the name of where it leads, in white letters: the lands
// beyond the edges, the wild places beside their entrances, and the way out of each wild place.
TEST_F(ArtworkTest, EveryWayOffAMapHasItsSign) {
  struct Sign {
    int Map;
    std::string Name;
  };
  std::vector<Sign> signs;
  for (const MapEdgeRecord& edge : MapEdges) {
    signs.push_back({edge.FromMap, std::string(StyleOf(edge.ToMap).Name)});
  }
  for (const SubMapRecord& sub : SubMaps) {
    if (sub.MainMap == 0) continue;
    signs.push_back({sub.MainMap, std::string(StyleOf(sub.SubMap).Name)});
    signs.push_back({sub.SubMap, "Ausgang"});
  }
  for (const Sign& sign : signs) {
    SCOPED_TRACE("map " + std::to_string(sign.Map) + " sign " + sign.Name);
    EXPECT_TRUE(
        ShowsText(LoadedMaps()[sign.Map], 0, 0, pc::ScreenWidth - 1, LandBottom, sign.Name, White));
  }
}

// The key each toolbar button shows, as the key commands name them; entry 0 unused.
constexpr const char* ButtonKeys[ToolbarButtonCount + 1] = {"",  "^S", "^L", "R", "A", "K",
                                                            "Z", "H",  "F",  "G", "W"};

// The smallest box around all four arrow areas of the pad.
PadArea PadBox() {
  PadArea box = WalkPad[0];
  for (const PadArea& area : WalkPad) {
    box.Left = std::min(box.Left, area.Left);
    box.Right = std::max(box.Right, area.Right);
    box.Top = std::min(box.Top, area.Top);
    box.Bottom = std::max(box.Bottom, area.Bottom);
  }
  return box;
}

TEST_F(ArtworkTest, ToolbarButtonsAreFramedExactlyOnTheirClickRangesWithTheirKeys) {
  for (int map = 1; map <= MapCount; ++map) {
    const Screen& screen = LoadedMaps()[map];
    for (int number = 1; number <= ToolbarButtonCount; ++number) {
      const pc::Box& button = ToolbarButtons[number];
      SCOPED_TRACE("map " + std::to_string(map) + " button " + ButtonKeys[number]);
      for (int y = ToolbarTop; y <= ToolbarBottom; ++y) {
        EXPECT_EQ(screen.At(button.Left, y), 0);
        EXPECT_EQ(screen.At(button.Right, y), 0);
        EXPECT_NE(screen.At(button.Left - 1, y), 0);
        EXPECT_NE(screen.At(button.Right + 1, y), 0);
      }
      for (int x = button.Left; x <= button.Right; ++x) {
        EXPECT_EQ(screen.At(x, ToolbarTop), 0);
        EXPECT_EQ(screen.At(x, ToolbarBottom), 0);
      }
      EXPECT_TRUE(ShowsText(screen, button.Left + 1, ToolbarTop + 1, button.Right - 1,
                            ToolbarBottom - 1, ButtonKeys[number], 0));
    }
  }
}

TEST_F(ArtworkTest, ToolbarShowsNoButtonEdgeOutsideTheButtonsAndThePad) {
  const PadArea pad = PadBox();
  for (int map = 1; map <= MapCount; ++map) {
    const Screen& screen = LoadedMaps()[map];
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      bool onButton = x >= pad.Left && x <= pad.Right;
      for (int number = 1; number <= ToolbarButtonCount; ++number) {
        onButton |= x >= ToolbarButtons[number].Left && x <= ToolbarButtons[number].Right;
      }
      if (onButton) continue;
      for (int y = ToolbarTop; y <= ToolbarBottom; ++y) {
        ASSERT_NE(screen.At(x, y), 0) << "map " << map << " at " << x << "," << y;
      }
    }
  }
}

constexpr uint8_t ArrowColour = Yellow;

TEST_F(ArtworkTest, PadArrowsLieInTheirClickAreasAndPointTheirWay) {
  const PadArea pad = PadBox();
  for (int map = 1; map <= MapCount; ++map) {
    const Screen& screen = LoadedMaps()[map];
    // No arrow colour around the four areas but in them.
    for (int y = pad.Top - 1; y <= pad.Bottom + 1; ++y) {
      for (int x = pad.Left - 1; x <= pad.Right + 1; ++x) {
        if (screen.At(x, y) != ArrowColour) continue;
        ASSERT_NE(DirectionAt(x, y), 0) << "map " << map << " at " << x << "," << y;
      }
    }
    for (const PadArea& area : WalkPad) {
      SCOPED_TRACE("map " + std::to_string(map) + " arrow area from " + std::to_string(area.Left) +
                   "," + std::to_string(area.Top));
      const WalkDirection way = DirectionOfKey(area.Key);
      const int dx = (way.Dx > 0) - (way.Dx < 0), dy = (way.Dy > 0) - (way.Dy < 0);
      // Count the arrow's pixels across its direction, at each step along it.
      std::map<int, int> across;
      for (int y = area.Top; y <= area.Bottom; ++y) {
        for (int x = area.Left; x <= area.Right; ++x) {
          if (screen.At(x, y) == ArrowColour) ++across[dx != 0 ? x * dx : y * dy];
        }
      }
      ASSERT_GE(across.size(), 5u);
      // The tip, farthest along the direction, is narrow; the tail end is the full shaft.
      EXPECT_LT(across.rbegin()->second, across.begin()->second);
    }
  }
}

TEST_F(ArtworkTest, MessageStripIsBlackWhereverMessagesAppear) {
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 0}) {
    const Canvas& canvas = Drawn(number);
    for (int y = 336; y <= 349; ++y) {
      for (int x = 0; x < pc::ScreenWidth; ++x) {
        ASSERT_EQ(canvas.At(x, y), 0) << "picture " << number << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
