// What stands at the special fields, laid out around the stones of the board.
#include "field_marks.h"

#include <optional>
#include <string_view>

#include "core/board_data.h"
#include "entrances.h"
#include "materials.h"
#include "paths.h"
#include "placement.h"
#include "places.h"
#include "runes.h"
#include "terrain.h"

namespace {

// Places buildings, entrances, ferry jetties, toll gates and rune stones around the fields of one
// map. The first three come from tables keyed by map and field, the other two from the fields' own
// kinds. MarksArea reports the ground the marks take up and MarkStubs the short paths to doors and
// entrances, while the two drawing functions paint them. All work from the same tables and the
// same search for a rune stone's place, so a changed offset moves path, reserved ground and
// picture together. The sizes of the reserved boxes, however, are kept by hand.
struct PlaceLayout {
  int Map, Field;
  std::optional<Building> Stands;  // empty: a second door of the building beside it
  int Dx, Dy;                      // foot of the door, from the centre of the stone
};

// Each building stands where its map leaves room, facing its field.
constexpr PlaceLayout PlaceLayouts[] = {
    {2, 1, Building::MageVillage, -34, 4},  {2, 28, Building::Guild, 0, -7},
    {3, 1, Building::Weaponsmith, 0, -7},   {3, 36, Building::Healer, 34, 7},
    {4, 20, Building::ArmourDealer, 38, 8}, {5, 1, Building::Bank, 36, 7},
    {5, 16, Building::HorseStable, 31, 7},  {5, 17, std::nullopt, 4, -15},
    {6, 1, Building::Healer, 0, -7},
};

// Dx and Dy lead from the stone's centre to the foot of the opening. The crypt gate at -36 reaches
// 28 to the right, so its box ends 8 pixels left of the stone's centre.
struct EntranceLayout {
  int Map, Field;
  Entrance Kind;
  int Dx, Dy;
};

constexpr EntranceLayout EntranceLayouts[] = {
    {1, 1, Entrance::FireCave, 0, -7},  {2, 15, Entrance::CryptGate, -36, 8},
    {4, 35, Entrance::Stair, 0, -7},    {5, 34, Entrance::MarshGate, 0, -7},
    {6, 45, Entrance::MineCave, 0, -7},
};

// Length runs from the stone's centre to the end of the planking; the boat lies beyond it.
struct JettyLayout {
  int Map, Field;
  int Length;
};

// Both ferry landings reach out east into the water.
constexpr JettyLayout JettyLayouts[] = {{1, 15, 34}, {5, 57, 24}};

// Works on a copy, so moving X to the stone's centre leaves the geometry's own spot as it was.
FieldSpot StoneOf(const MapGeometry& geometry, int field) {
  FieldSpot spot = Spot(geometry, field);
  spot.X = StoneX(spot);
  return spot;
}

// Visits the rows in table order, which is also the painting order where marks overlap. A map
// without rows gets no visit.
template <typename Layout, size_t N, typename Visit>
void ForEachOnMap(const Layout (&layouts)[N], const MapGeometry& geometry, Visit visit) {
  for (const Layout& layout : layouts) {
    if (layout.Map == geometry.Map) visit(layout, StoneOf(geometry, layout.Field));
  }
}

// A rune stone stands beside its field where the paths leave room.
constexpr int RuneStoneHalf = 7;
// Fits the outline in DrawRuneStone, whose highest corner is at y - 20 and whose foot runs from x
// - 6 to x + 6; change them together.
constexpr int RuneStoneHeight = 20;

// Takes the first offset whose box touches no road, so the order of the list is the order of
// preference. A stone at (100, 100) first tries the foot (117, 105), with the box from (110, 85)
// to (124, 106). Other marks are not considered. If every offset fails the result is empty, and
// the callers then neither reserve nor draw anything.
std::optional<Point> RuneStoneFoot(const MapGeometry& geometry, const FieldSpot& stone) {
  const FreeSpace roads(RoadArea(geometry));
  constexpr Point Offsets[] = {{17, 5},  {-17, 5},  {0, -8},  {0, 28},
                               {17, -7}, {-17, -7}, {16, 20}, {-16, 20}};
  for (const Point& offset : Offsets) {
    const int x = stone.X + offset.X, y = stone.Y + offset.Y;
    if (roads.Free(x - RuneStoneHalf, y - RuneStoneHeight, x + RuneStoneHalf, y + 1)) {
      return Point{x, y};
    }
  }
  return std::nullopt;
}

void DrawJetty(Canvas& canvas, const FieldSpot& stone, int length) {
  DrawBridge(canvas, stone.X + 4, stone.Y, stone.X + length, stone.Y);
  // The ferry waits at the end of the jetty.
  const int bx = stone.X + length + 3, by = stone.Y + 6;
  Mask hull;
  AddPolygon(hull, {{bx - 2, by - 5}, {bx + 22, by - 5}, {bx + 18, by}, {bx + 2, by}});
  Blob(canvas, hull, Planks(Brown, Black), Black);
  DrawLine(canvas, bx + 10, by - 6, bx + 10, by - 22, Black);
  Mask sail;
  AddPolygon(sail, {{bx + 11, by - 21}, {bx + 19, by - 8}, {bx + 11, by - 8}});
  Blob(canvas, sail, Solid(White), Black);
  DrawCentredText(canvas, stone.X + length / 2 + 8, stone.Y - 28, "Fähre", White, Black);
}

}  // namespace

// Only doors and entrances get a stub; jetties, toll gates and rune stones need none. The ends are
// measured from the spot's own X, not from StoneX.
std::vector<PathLink> MarkStubs(const MapGeometry& geometry) {
  std::vector<PathLink> stubs;
  auto stub = [&](int field, int dx, int dy) {
    const FieldSpot& spot = Spot(geometry, field);
    stubs.push_back({field, 0, spot.X, spot.Y, spot.X + dx, spot.Y + dy, false});
  };
  // Stands is not checked here, so a second door gets its path although it has no building of its
  // own.
  ForEachOnMap(PlaceLayouts, geometry, [&](const PlaceLayout& layout, const FieldSpot&) {
    stub(layout.Field, layout.Dx, layout.Dy);
  });
  ForEachOnMap(EntranceLayouts, geometry, [&](const EntranceLayout& layout, const FieldSpot&) {
    stub(layout.Field, layout.Dx, layout.Dy);
  });
  return stubs;
}

Mask MarksArea(const MapGeometry& geometry) {
  Mask area;
  auto add = [&](int x, int y, const Reach& reach) {
    AddRect(area, x - reach.Left, y - reach.Up, x + reach.Right, y + reach.Down);
  };
  ForEachOnMap(PlaceLayouts, geometry, [&](const PlaceLayout& layout, const FieldSpot& stone) {
    // A row without a building adds nothing, since the row of the building beside it already
    // reserves the ground.
    if (layout.Stands) add(stone.X + layout.Dx, stone.Y + layout.Dy, BuildingReach(*layout.Stands));
  });
  ForEachOnMap(EntranceLayouts, geometry,
               [&](const EntranceLayout& layout, const FieldSpot& stone) {
                 add(stone.X + layout.Dx, stone.Y + layout.Dy, EntranceReach(layout.Kind));
               });
  ForEachOnMap(JettyLayouts, geometry, [&](const JettyLayout& layout, const FieldSpot& stone) {
    // Covers the boat and the lettering as well: the hull ends 25 pixels past the planking, inside
    // the 28 allowed.
    AddRect(area, stone.X, stone.Y - 36, stone.X + layout.Length + 28, stone.Y + 8);
  });
  for (const FieldSpot& spot : FieldsWith(geometry, Toll)) {
    // Two pixels more than the gate on each side: the beam spans 13 either way and tops out at y -
    // 15, and the posts end at y + 5.
    AddRect(area, StoneX(spot) - 15, spot.Y - 17, StoneX(spot) + 15, spot.Y + 7);
  }
  for (const FieldSpot& spot : FieldsWith(geometry, Inscription)) {
    FieldSpot stone = spot;
    stone.X = StoneX(spot);
    if (const auto foot = RuneStoneFoot(geometry, stone)) {
      // Wider to the right and below, where the shadow falls.
      AddRect(area, foot->X - RuneStoneHalf - 1, foot->Y - RuneStoneHeight - 1,
              foot->X + RuneStoneHalf + 3, foot->Y + 3);
    }
  }
  return area;
}

void DrawTollGate(Canvas& canvas, int x, int y) {
  for (int side : {-1, 1}) {
    Mask post;
    AddRect(post, x + side * 11 - 1, y - 11, x + side * 11 + 1, y + 5);
    // A post is three pixels wide, so exactly one of its columns is divisible by 3 and catches the
    // light.
    Blob(
        canvas, post, [](int px, int) -> uint8_t { return px % 3 == 0 ? LightGrey : DarkGrey; },
        Black);
  }
  Mask beam;
  AddRect(beam, x - 13, y - 15, x + 13, y - 12);
  Blob(
      canvas, beam, [](int px, int) -> uint8_t { return (px / 3) % 2 ? White : Red; }, Black);
  // The toll's yellow pennant hangs from the beam inside the gate, beside the stone, so it
  // never reaches onto a road above the gate.
  Mask flag;
  AddPolygon(flag,
             {{x + 5, y - 12}, {x + 10, y - 12}, {x + 10, y - 6}, {x + 8, y - 8}, {x + 5, y - 6}});
  Blob(canvas, flag, Solid(Yellow), Black);
  EdgeLight(canvas, flag, 1, 0, Brown);
}

// A rough, dark standing stone, nothing like a white gravestone: its runes glow cyan and a
// shimmer of their light lies around it.
void DrawRuneStone(Canvas& canvas, int x, int y) {
  // Shadow and glow go down first, so the stone covers their middle and only the rim of light
  // shows around it.
  Mask shadow;
  AddEllipse(shadow, x + 4, y, 7, 2);
  Shade(canvas, shadow, 8);
  Mask glow;
  AddEllipse(glow, x, y - 10, RuneStoneHalf + 2, 12);
  for (int py = glow.Top; py <= glow.Bottom; ++py) {
    for (int px = glow.Left; px <= glow.Right; ++px) {
      const double dx = (px - x) / 9.0, dy = (py - y + 10) / 12.0;
      // Densest at the centre with 8 and thinning to 0 at the rim; seven pixels to the side it is
      // (1 - 49/81) * 8, cut to 3. The divisors 9 and 12 are the ellipse's radii and must follow
      // RuneStoneHalf + 2.
      const int level = static_cast<int>((1 - dx * dx - dy * dy) * 8);
      if (glow.Has(px, py) && DitherOn(px, py, level)) canvas.Set(px, py, Cyan);
    }
  }
  Mask menhir;
  AddPolygon(menhir, {{x - 6, y},
                      {x - 5, y - 9},
                      {x - 6, y - 14},
                      {x - 3, y - 19},
                      {x, y - 17},
                      {x + 3, y - 20},
                      {x + 5, y - 13},
                      {x + 4, y - 7},
                      {x + 6, y}});
  Blob(
      canvas, menhir,
      [x](int px, int py) -> uint8_t {
        if (px < x - 3) return DitherOn(px, py, 6) ? LightGrey : DarkGrey;
        if (px > x + 2) return DitherOn(px, py, 8) ? Black : DarkGrey;
        return DarkGrey;
      },
      Black);
  // The runes follow from the position, so a stone keeps the same ones each time it is drawn. The
  // sum must not be negative, or the remainder would be too.
  DrawRune(canvas, (x + y) % RuneKinds, x - 2, y - 15, 1, LightCyan);
  DrawRune(canvas, (x + y + 3) % RuneKinds, x - 2, y - 8, 1, LightCyan);
}

// Later groups paint over earlier ones: entrances, buildings, jetties, then rune stones.
void DrawMarksBehind(Canvas& canvas, const MapGeometry& geometry) {
  ForEachOnMap(EntranceLayouts, geometry,
               [&](const EntranceLayout& layout, const FieldSpot& stone) {
                 DrawEntrance(canvas, layout.Kind, stone.X + layout.Dx, stone.Y + layout.Dy);
               });
  ForEachOnMap(PlaceLayouts, geometry, [&](const PlaceLayout& layout, const FieldSpot& stone) {
    if (layout.Stands) {
      DrawBuilding(canvas, *layout.Stands, stone.X + layout.Dx, stone.Y + layout.Dy);
    }
  });
  ForEachOnMap(JettyLayouts, geometry, [&](const JettyLayout& layout, const FieldSpot& stone) {
    DrawJetty(canvas, stone, layout.Length);
  });
  for (const FieldSpot& spot : FieldsWith(geometry, Inscription)) {
    FieldSpot stone = spot;
    stone.X = StoneX(spot);
    if (const auto foot = RuneStoneFoot(geometry, stone)) DrawRuneStone(canvas, foot->X, foot->Y);
  }
}

// Toll gates have a pass of their own because they straddle the stone, with posts from 11 above
// its centre to 5 below. A caller can paint between the two passes.
void DrawMarksInFront(Canvas& canvas, const MapGeometry& geometry) {
  for (const FieldSpot& spot : FieldsWith(geometry, Toll)) {
    DrawTollGate(canvas, StoneX(spot), spot.Y);
  }
}
