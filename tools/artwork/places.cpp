// The places of the land as small buildings, each with its sign and its name above it.
#include "places.h"

#include <algorithm>
#include <string_view>

#include "materials.h"
#include "sprite.h"

namespace {

// Paints each building straight onto the canvas, measured from the foot of its door at (x, y),
// which is mostly its lowest line. The drawing functions work from back to front, so later parts
// cover earlier ones and the order of calls matters. A single table of names and sizes serves both
// the reach reserved for a building and the height at which its name is written. Its numbers
// therefore have to follow any change in the size of a drawing.
struct Look {
  std::string_view Name;
  int HalfWidth, Height;  // of the building itself, without its name
};

Look LookOf(Building building) {
  switch (building) {
    case Building::MageVillage:
      return {"Magierdorf", 26, 40};
    case Building::Guild:
      return {"Gilde", 26, 38};
    case Building::Weaponsmith:
      return {"Waffenschmied", 18, 30};
    case Building::ArmourDealer:
      return {"Rüstungen", 18, 30};
    case Building::Bank:
      return {"Bank", 20, 30};
    case Building::HorseStable:
      return {"Pferdestall", 22, 28};
    case Building::Healer:
      return {"Heiler", 17, 30};
  }
  return {"", 0, 0};
}

// A gabled roof over the wall from left to right, its ridge `rise` pixels above the eaves.
void Roof(Canvas& canvas, int left, int right, int eaves, int rise, const Ink& ink) {
  // The roof overhangs the wall and dips one row below the eaves. For the guild, with its wall at
  // x - 14 .. x + 14, eaves at y - 18 and rise 11, the corners are (x - 17, y - 17), (x, y - 29)
  // and (x + 18, y - 17).
  const int cx = (left + right) / 2;
  Mask roof;
  AddPolygon(roof, {{left - 3, eaves + 1}, {cx, eaves - rise}, {right + 4, eaves + 1}});
  Blob(canvas, roof, ink, Black);
}

void ConeRoof(Canvas& canvas, int cx, int eaves, int half, int rise, uint8_t light, uint8_t dark) {
  Mask roof;
  AddPolygon(roof, {{cx - half - 2, eaves + 1}, {cx, eaves - rise}, {cx + half + 3, eaves + 1}});
  Blob(
      canvas, roof,
      [=](int x, int y) -> uint8_t {
        if (x < cx) return DitherOn(x, y, 4) ? dark : light;
        return DitherOn(x, y, 10) ? dark : light;
      },
      Black);
}

void Door(Canvas& canvas, int cx, int bottom, int half, int height) {
  Mask door;
  // The rectangle stops `half` rows short of the full height and the ellipse fills in the arch.
  // With half 3 and height 10 the straight part starts at bottom - 7 and the arch tops out at
  // bottom - 10.
  AddRect(door, cx - half, bottom - height + half, cx + half, bottom);
  AddEllipse(door, cx, bottom - height + half, half, half);
  Blob(canvas, door, Planks(Brown, Black), Black);
  canvas.Set(cx + half - 1, bottom - height / 2, Yellow);
}

void Window(Canvas& canvas, int left, int top, uint8_t glass) {
  Wall(canvas, left, top, left + 3, top + 3, Solid(glass));
  canvas.Set(left + 1, top + 1, White);
}

// A hanging sign on a bracket: a little picture of the trade.
void Sign(Canvas& canvas, int x, int y, Sprite picture) {
  // The bracket runs one pixel past the picture on both sides, and the hangers sit one column in
  // from its edges. A picture 9 wide covers x .. x + 8 and hangs from x + 1 and x + 7.
  DrawLine(canvas, x - 1, y - 2, x + SpriteWidth(picture), y - 2, Black);
  DrawLine(canvas, x + 1, y - 1, x + 1, y, Black);
  DrawLine(canvas, x + SpriteWidth(picture) - 2, y - 1, x + SpriteWidth(picture) - 2, y, Black);
  DrawSprite(canvas, x, y, picture);
}

// A sword lying on a board: black grip, yellow guard, a white blade lit on its upper edge.
constexpr std::string_view SwordSign[] = {
    "0000000000000", "0666E66666660", "0000EFFFFFFF0",
    "0666E77777660", "0666666666660", "0000000000000",
};
// One string is one row of pixels. Keep all rows of a picture equally long, as a single width
// places the sign's hangers.
constexpr std::string_view ShieldSign[] = {
    "000000000", "099EEE990", "09EE9EE90", "099EEE990", "009999900", "000999000", "...000...",
};
constexpr std::string_view CoinSign[] = {
    ".000000.", "0EEEEEE0", "0E6666E0", "0EEE6EE0", "0EEE6EE0", "0EEE6EE0", "0EEEEEE0", ".000000.",
};
constexpr std::string_view CrossSign[] = {
    ".0000000.", "0FFFFFFF0", "0FFF2FFF0", "0FF222FF0", "0F22222F0",
    "0FF222FF0", "0FFF2FFF0", "0FFFFFFF0", ".0000000.",
};
constexpr std::string_view Horseshoe[] = {
    ".00000.", "0777770", "0700070", "070.070", "000.000",
};
constexpr std::string_view Star[] = {
    "...0...", "..0E0..", "00EEE00", ".0EEE0.", "0E0.0E0", "0.....0",
};
constexpr std::string_view Banner[] = {
    "0000", "0CC0", "0EE0", "0CC0", "0CC0", "0..0",
};
constexpr std::string_view Anvil[] = {
    "000000000.", "0777777770", ".00777700.", "...0770...", "..000000..",
};

void DrawMageVillage(Canvas& canvas, int x, int y) {
  // Two small houses beside a tall tower.
  for (int side : {-1, 1}) {
    const int hx = x + side * 17;
    Wall(canvas, hx - 7, y - 13, hx + 7, y, StoneWall());
    ConeRoof(canvas, hx, y - 13, 8, 10, LightBlue, Blue);
    Window(canvas, hx - 2, y - 9, Yellow);
  }
  // The tower comes after the houses because their eaves run into it: the left roof ends at x - 17
  // + 11 = x - 6, inside the tower's wall.
  Wall(canvas, x - 7, y - 26, x + 7, y, StoneWall());
  ConeRoof(canvas, x, y - 26, 8, 14, LightMagenta, Magenta);
  // The roof's tip is at y - 26 - 14 = y - 40, the same row as the star's last, so the star sits
  // on the point.
  DrawSprite(canvas, x - 3, y - 45, Star);
  Window(canvas, x - 2, y - 21, LightCyan);
  Door(canvas, x, y, 3, 10);
}

void DrawGuild(Canvas& canvas, int x, int y) {
  for (int side : {-1, 1}) {
    const int tx = x + side * 19;
    Wall(canvas, tx - 5, y - 28, tx + 5, y, StoneWall());
    // Battlements start at tx - 5, tx - 2, tx + 1 and tx + 4, each two pixels wide with a gap of
    // one, which fills the tower's 11 columns exactly.
    for (int m = tx - 5; m <= tx + 5; m += 3) {
      Wall(canvas, m, y - 31, m + 1, y - 29, Solid(LightGrey));
    }
    DrawLine(canvas, tx, y - 31, tx, y - 38, Black);
    DrawSprite(canvas, tx + 1, y - 38, Banner);
    Window(canvas, tx - 1, y - 22, Yellow);
  }
  // The hall follows the towers so that its eaves, three pixels wider than the wall on the left,
  // lie over them.
  Wall(canvas, x - 14, y - 18, x + 14, y, StoneWall());
  Roof(canvas, x - 14, x + 14, y - 18, 11, Tiles(LightRed, Red));
  Door(canvas, x, y, 4, 12);
  Window(canvas, x - 11, y - 13, Yellow);
  Window(canvas, x + 8, y - 13, Yellow);
}

void DrawSmithy(Canvas& canvas, int x, int y, bool armour) {
  // Chimney smoke first, so the house stands in front of it.
  for (int puff = 0; puff < 3; ++puff) {
    // The puffs drift right and up: centres at x + 11, x + 13 and x + 15, with the last one 3 wide
    // instead of 2 because puff / 2 rounds down.
    FillEllipse(canvas, x + 11 + puff * 2, y - 33 - puff * 4, 2 + puff / 2, 2, Solid(LightGrey));
  }
  // Drawn before the roof, whose slope then overlaps the chimney's foot.
  Wall(canvas, x + 9, y - 31, x + 12, y - 20, Solid(DarkGrey));
  Wall(canvas, x - 14, y - 16, x + 14, y, TimberFrame(x - 14, y - 16));
  Roof(canvas, x - 14, x + 14, y - 16, 12,
       Tiles(armour ? LightBlue : Brown, armour ? Blue : Black));
  Door(canvas, x + 6, y, 3, 10);
  Window(canvas, x - 11, y - 11, Yellow);
  // The sign of the trade hangs from a bracket out of the gable wall, above the anvil.
  Sign(canvas, x - 29, y - 15, armour ? Sprite(ShieldSign) : Sprite(SwordSign));
  if (!armour) DrawSprite(canvas, x - 24, y - 5, Anvil);
}

void DrawBank(Canvas& canvas, int x, int y) {
  Wall(canvas, x - 19, y - 3, x + 19, y, Solid(LightGrey));
  Wall(canvas, x - 16, y - 22, x + 16, y - 3, StoneWall());
  for (int c = x - 13; c <= x + 13; c += 8) {
    // Of the columns at x - 13, x - 5, x + 3 and x + 11, the middle two would stand in front of
    // the door, so just the outer two are drawn.
    if (c > x - 6 && c < x + 6) continue;
    Wall(canvas, c - 1, y - 21, c + 2, y - 4, [c](int px, int) -> uint8_t {
      return px == c - 1 ? White : (px == c + 2 ? DarkGrey : White);
    });
  }
  Mask pediment;
  AddPolygon(pediment, {{x - 20, y - 22}, {x, y - 33}, {x + 21, y - 22}});
  Blob(canvas, pediment, Solid(LightGrey), Black);
  DrawSprite(canvas, x - 4, y - 31, CoinSign);
  // The door stands on top of the step, three rows above the building's foot.
  Door(canvas, x, y - 3, 4, 12);
}

void DrawStable(Canvas& canvas, int x, int y) {
  Wall(canvas, x - 20, y - 16, x + 20, y, Planks(LightRed, Red));
  Roof(canvas, x - 20, x + 20, y - 16, 11, Tiles(DarkGrey, Black));
  Mask doors;
  AddRect(doors, x - 7, y - 12, x + 7, y);
  Blob(canvas, doors, Solid(Red), Black);
  // Crossed boards on two leaves that meet at x; the final upright marks the gap between them.
  DrawLine(canvas, x - 7, y - 12, x, y, White);
  DrawLine(canvas, x, y - 12, x - 7, y, White);
  DrawLine(canvas, x, y - 12, x + 7, y, White);
  DrawLine(canvas, x + 7, y - 12, x, y, White);
  DrawLine(canvas, x, y - 12, x, y, White);
  DrawSprite(canvas, x - 3, y - 22, Horseshoe);
  // A bale of hay by the wall.
  Mask hay;
  // The hay stays within the wall's right edge at x + 20, so it adds nothing to the building's
  // width.
  AddRect(hay, x + 12, y - 5, x + 19, y);
  Blob(canvas, hay, Dither(Yellow, Brown, 5), Black);
}

void DrawHealer(Canvas& canvas, int x, int y) {
  Wall(canvas, x - 13, y - 16, x + 13, y, Solid(White));
  Roof(canvas, x - 13, x + 13, y - 16, 12, Tiles(Cyan, Blue));
  Door(canvas, x, y, 3, 10);
  Window(canvas, x - 10, y - 12, LightCyan);
  Window(canvas, x + 7, y - 12, LightCyan);
  // The ridge is at y - 28, so the cross rises five rows above it and has to be drawn after the
  // roof.
  DrawSprite(canvas, x - 4, y - 33, CrossSign);
  // Herbs by the door.
  DrawBush(canvas, x - 8, y, 0, LightRed);
  DrawBush(canvas, x + 9, y, 0, LightMagenta);
}

}  // namespace

Reach BuildingReach(Building building) {
  const Look look = LookOf(building);
  const int nameHalf = TextWidth(look.Name) / 2 + 2;
  // The wider of building and name decides: the bank needs 20 + 6 = 26, but a name 60 pixels wide
  // would need 32. Upwards, 14 leaves two rows above the name, which starts at Height + 12.
  const int half = look.HalfWidth + 6 > nameHalf ? look.HalfWidth + 6 : nameHalf;
  return {half, look.Height + 14, half, 2};
}

void DrawBuilding(Canvas& canvas, Building building, int x, int y) {
  switch (building) {
    case Building::MageVillage:
      DrawMageVillage(canvas, x, y);
      break;
    case Building::Guild:
      DrawGuild(canvas, x, y);
      break;
    case Building::Weaponsmith:
      DrawSmithy(canvas, x, y, false);
      break;
    case Building::ArmourDealer:
      DrawSmithy(canvas, x, y, true);
      break;
    case Building::Bank:
      DrawBank(canvas, x, y);
      break;
    case Building::HorseStable:
      DrawStable(canvas, x, y);
      break;
    case Building::Healer:
      DrawHealer(canvas, x, y);
      break;
  }
  const Look look = LookOf(building);
  const int nameWidth = TextWidth(look.Name);
  // Near an edge the name slides sideways instead of being cut: 60 pixels wide at x = 10, it would
  // start at -20 and is moved to 2. The clamp needs a name no wider than PictureWidth - 4.
  const int nameLeft = std::clamp(x - nameWidth / 2, 2, PictureWidth - 2 - nameWidth);
  DrawOutlinedText(canvas, nameLeft, y - look.Height - 12, look.Name, White, Black);
}
