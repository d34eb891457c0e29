// The small pictures of the overview map, in the colours of the places as the maps show them:
// grey stone and red roofs for the guild, a purple spire for the mage village, and so on.
#include "overview_icons.h"

#include "core/board_data.h"
#include "sprite.h"

namespace {

// Each icon as text art, its foot (the door) at the middle of the bottom row.
constexpr std::string_view GuildIcon[] = {
    ".0E.........0E.", ".0EE........0EE", ".0..........0..", "0707.......0707",
    "0F70...0...0F70", "0F70..0C0..0F70", "0F70.0CC40.0F70", "0F700CCC4400F70",
    "0F70F7E7E770F70", "0F70F7707770F70", "000000000000000",
};
constexpr std::string_view MageIcon[] = {
    ".....E.....", "....0D0....", "....0D50...", "...0DD550..", "...0DD550..", "..0DDD5550.",
    "..00F7780..", "090F7B780..", "919F7778090", "0F70F0780F0", "00000000000",
};
constexpr std::string_view SmithIcon[] = {
    "........00.", "........880", "....000.880", "...06660880", "..066666680",
    "00000000000", "0F6FF6FF6F0", "0F6FE6F00F0", "0F6FF6F00F0", "00000000000",
};
constexpr std::string_view ArmourIcon[] = {
    "...000...", "..09990..", ".0999910.", "099999910", "000000000",
    "0F6FF6FF0", "0F6F00FF0", "0F6F00FF0", "000000000",
};
constexpr std::string_view BankIcon[] = {
    ".....0.....", "....0E0....", "...07E70...", "..0777770..", ".000000000.",
    "..0F0F0F0..", "..0F0F0F0..", "..0F000F0..", ".077000770.", ".000000000.",
};
// Twelve columns have no middle one: the icon starts 6 left of x, so x falls on the seventh
// column, with six columns to its left and five to its right.
constexpr std::string_view StableIcon[] = {
    "....0000....", "...088880...", "..08888880..", ".0888888880.", "000000000000",
    "0CC0FCF0CC60", "0CC0CFC0CC60", "0CC0FCF0EE60", "000000000000",
};
constexpr std::string_view HealerIcon[] = {
    "....000....", "...03330...", "..0333330..", ".033333330.", "00000000000",
    ".0FFFFFFF0.", ".0F30F03F0.", ".0FF000FF0.", ".0FF000FF0.", ".000000000.",
};
constexpr std::string_view FireCaveIcon[] = {
    "....0000....", "...0F7780...", "..0F77880...", ".0F7000880..",
    ".0F0EC4080..", "0770ECC40880", "000000000000",
};
// Also the fallback for a sub-map entrance on a map that has no icon of its own.
constexpr std::string_view MineIcon[] = {
    "....0000....", "...0F7780...", "..0F77780...", ".0F666668...",
    ".0F600060...", "0770600068.0", "000000000000",
};
constexpr std::string_view CryptIcon[] = {
    "...0F0.....", "..07770....", "..00000....", ".0F780F780.",
    ".0F0000780.", ".0F0808780.", ".0F0808780.", "00000000000",
};
constexpr std::string_view MarshGateIcon[] = {
    ".0.......0.", "00000000000", "06666666660", "00600000600",
    "06602A20660", "06602220660", "00000000000",
};
constexpr std::string_view StairIcon[] = {
    "00000000000", "0F777777780", "0F700000780", "0F708880780",
    "0F700000780", "0F788888780", "00000000000",
};
constexpr std::string_view TollIcon[] = {
    "........0E.", "........0EE", "00000000000", "0FF44FF44F0",
    "00000000000", ".070....070", ".070....070", ".000....000",
};
constexpr std::string_view Tree0[] = {
    "..000..", ".0AA20.", "0AA2220", "0A22220", ".02220.", "..060..", "..000..",
};
constexpr std::string_view Tree1[] = {
    "...0...", "..0A0..", ".0A220.", ".0A220.", "0A22220", "0000000", "...6...",
};
constexpr std::string_view Tree2[] = {
    ".000.", "0AA20", "0A220", ".0220", "..60.", "..00.",
};
// Unlike the peaks, the hills end in a row that has 0 only at its two ends, so no line closes them
// off below.
constexpr std::string_view Hill0[] = {
    "...0000....",
    ".00AAA200..",
    "0AAA2222200",
    "0AA22222220",
};
constexpr std::string_view Hill1[] = {
    "..000...",
    ".0AA200.",
    "0AA22220",
};
constexpr std::string_view Hill2[] = {
    "....000000....",
    "..00AAA22200..",
    ".0AAA22222220.",
    "0AA22222222220",
};
constexpr std::string_view Peak0[] = {
    "....0.....", "...0F0....", "..0FF70...", "..0F7780..",
    ".0F77780..", ".077788880", "0777788880", "0000000000",
};
constexpr std::string_view Peak1[] = {
    "...0...", "..0F0..", ".0FF70.", ".0F7780", "0777880", "0000000",
};
constexpr std::string_view Peak2[] = {
    "......0......", ".....0F0.....", "....0FF70....", "...0F77780...",
    "..0F7778880..", ".077778888880", "0777788888880", "0000000000000",
};
// Sprite takes row arrays of different lengths, so icons of unequal height can share a table. Each
// of these three tables must keep three entries, since DrawLandIcon picks with variant % 3.
constexpr Sprite TreeIcons[] = {Tree0, Tree1, Tree2};
constexpr Sprite HillIcons[] = {Hill0, Hill1, Hill2};
constexpr Sprite PeakIcons[] = {Peak0, Peak1, Peak2};

// (x, y) is the foot of the icon, not its corner. The + 1 puts the bottom row on y itself: an icon
// of 7 rows at y = 100 covers rows 94 to 100, so icons of any height stand on the same ground.
void Stamp(Canvas& canvas, Sprite sprite, int x, int y) {
  DrawSprite(canvas, x - SpriteWidth(sprite) / 2, y - SpriteHeight(sprite) + 1, sprite);
}

// Which building or entrance stands in which land of the overview.
Sprite PlaceIcon(int map, uint16_t flags) {
  // The flags are bits and several may be set; the first match wins, so the order of these tests
  // is the order of precedence. A field with both Shop and Toll shows the shop.
  if (flags & MageVillage) return MageIcon;
  if (flags & HorseStable) return StableIcon;
  if (flags & Healer) return HealerIcon;
  // One flag covers two buildings, and the map number tells them apart. The explicit Sprite is
  // needed because the two arrays differ in row count and have no common array type for the
  // conditional.
  if (flags & GuildOrBank) return map == 2 ? Sprite(GuildIcon) : Sprite(BankIcon);
  if (flags & Shop) return map == 3 ? Sprite(SmithIcon) : Sprite(ArmourIcon);
  if (flags & SubMapEntrance) {
    switch (map) {
      case 1:
        return FireCaveIcon;
      case 2:
        return CryptIcon;
      case 4:
        return StairIcon;
      case 5:
        return MarshGateIcon;
      // Every branch of this switch returns, so an entrance never goes on to the toll test. A
      // further map with an entrance gets the mine until it has a case here.
      default:
        return MineIcon;
    }
  }
  if (flags & Toll) return TollIcon;
  // An empty sprite means no icon belongs to these flags; DrawFieldIcon relies on this to tell the
  // two outcomes apart.
  return {};
}

}  // namespace

// Returns false with the canvas untouched when the flags call for no icon, so the caller can tell
// whether something was drawn at this field.
bool DrawFieldIcon(Canvas& canvas, int map, uint16_t flags, int x, int y) {
  const Sprite icon = PlaceIcon(map, flags);
  if (icon.empty()) return false;
  Stamp(canvas, icon, x, y);
  return true;
}

// Peaks on map 6, hills on map 3, trees on all others. Any variant is valid: being unsigned, its
// remainder is 0 to 2, so 5 picks the third icon, and the same variant gives the same picture
// again.
void DrawLandIcon(Canvas& canvas, int map, int x, int y, uint32_t variant) {
  if (map == 6) {
    Stamp(canvas, PeakIcons[variant % 3], x, y);
  } else if (map == 3) {
    Stamp(canvas, HillIcons[variant % 3], x, y);
  } else {
    Stamp(canvas, TreeIcons[variant % 3], x, y);
  }
}
