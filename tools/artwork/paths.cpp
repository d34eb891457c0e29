// The paths of a map: roads, bridges and stepping stones.
#include "paths.h"

#include <algorithm>
#include <cstdlib>

#include "core/board_data.h"

namespace {

void AddLink(Mask& mask, const PathLink& link, int width) {
  AddStroke(mask, link.X1 + StoneOffsetX, link.Y1, link.X2 + StoneOffsetX, link.Y2, width);
}

struct StoneLook {
  uint8_t Fill, Rim;
  int Notches;  // cut into the stone below its hollow, so the kinds differ in shape as well
};

// What a hero steps on tells him what waits there: green, red and purple stones for the three
// kinds of monsters, with one, two and three notches; red for the lurking things of the wild
// places.
StoneLook LookOf(uint16_t flags) {
  if (flags & MonstersA) return {Green, LightGreen, 1};
  if (flags & MonstersB) return {Red, LightRed, 2};
  if (flags & MonstersC) return {Magenta, LightMagenta, 3};
  if (flags & Encounter) return {Red, LightRed, 2};
  return {DarkGrey, LightGrey, 0};
}

}  // namespace

int StoneX(const FieldSpot& spot) { return spot.X + StoneOffsetX; }

Mask RoadArea(const MapGeometry& geometry) {
  Mask area;
  for (const PathLink& link : geometry.Links) AddLink(area, link, RoadWidth + 2);
  for (const FieldSpot& spot : geometry.Fields) {
    AddEllipse(area, StoneX(spot), spot.Y, StoneRadiusX + 1, StoneRadiusY + 1);
  }
  return area;
}

void DrawBridge(Canvas& canvas, int x1, int y1, int x2, int y2) {
  const bool level = y1 == y2;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int half = RoadWidth / 2 + 1;
  Mask deck;
  if (level) {
    AddRect(deck, x1, y1 - half, x2, y1 + half);
  } else {
    AddRect(deck, x1 - half, y1, x1 + half, y2);
  }
  // Planks across the way, a dark gap between each two, each lit along its first edge.
  Paint(canvas, deck, [level](int x, int y) -> uint8_t {
    const int along = level ? x : y;
    if (along % 4 == 0) return Black;
    return along % 4 == 1 ? Yellow : Brown;
  });
  Outline(canvas, deck, Black);
  // Rails with posts, the far one in shadow.
  for (int side : {-1, 1}) {
    const int offset = side * (half + 1);
    if (level) {
      DrawLine(canvas, x1, y1 + offset, x2, y1 + offset, side < 0 ? Brown : Black);
      for (int x = x1 + 2; x <= x2; x += 10) {
        FillRect(canvas, x, y1 + offset - 2, x + 1, y1 + offset + 1, Solid(Black));
      }
    } else {
      DrawLine(canvas, x1 + offset, y1, x1 + offset, y2, side < 0 ? Brown : Black);
      for (int y = y1 + 2; y <= y2; y += 10) {
        FillRect(canvas, x1 + offset - 1, y, x1 + offset, y + 1, Solid(Black));
      }
    }
  }
}

void DrawRoads(Canvas& canvas, const MapGeometry& geometry, const PathStyle& style,
               const Mask& water) {
  Mask roads;
  for (const PathLink& link : geometry.Links) {
    if (!link.Long) AddLink(roads, link, RoadWidth);
  }
  Mask dry;
  for (int y = roads.Top; y <= roads.Bottom; ++y) {
    for (int x = roads.Left; x <= roads.Right; ++x) {
      if (roads.Has(x, y) && !water.Has(x, y)) dry.Add(x, y);
    }
  }
  Paint(canvas, dry, style.Road);
  Outline(canvas, dry, style.Edge);
  for (const PathLink& link : geometry.Links) {
    const int x1 = link.X1 + StoneOffsetX, x2 = link.X2 + StoneOffsetX;
    const int y1 = link.Y1, y2 = link.Y2;
    if (link.Long) {
      // A long step spans its whole gap, from stone to stone.
      const int sx = x1 == x2 ? 0 : (x1 < x2 ? StoneRadiusX - 2 : 2 - StoneRadiusX);
      const int sy = y1 == y2 ? 0 : (y1 < y2 ? StoneRadiusY - 2 : 2 - StoneRadiusY);
      DrawBridge(canvas, x1 + sx, y1 + sy, x2 - sx, y2 - sy);
      continue;
    }
    // Elsewhere a bridge covers the wet stretch of the road and a little of each bank.
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    int first = -1, last = -1;
    for (int i = 0; i <= length; ++i) {
      const int x = x1 + (x2 - x1) * i / std::max(length, 1);
      const int y = y1 + (y2 - y1) * i / std::max(length, 1);
      if (!water.Has(x, y)) continue;
      if (first < 0) first = i;
      last = i;
    }
    if (first < 0) continue;
    first = std::max(first - 3, 0);
    last = std::min(last + 3, length);
    DrawBridge(canvas, x1 + (x2 - x1) * first / length, y1 + (y2 - y1) * first / length,
               x1 + (x2 - x1) * last / length, y1 + (y2 - y1) * last / length);
  }
}

void DrawStone(Canvas& canvas, int x, int y, uint16_t flags) {
  const StoneLook look = LookOf(flags);
  const int grow = look.Fill == DarkGrey ? 0 : 1;  // around its hollow a coloured stone is larger
  Mask stone;
  AddEllipse(stone, x, y, StoneRadiusX + grow, StoneRadiusY + grow);
  Paint(canvas, stone, Solid(look.Fill));
  EdgeLight(canvas, stone, -1, -1, look.Rim);
  EdgeLight(canvas, stone, 0, -1, look.Rim);
  EdgeLight(canvas, stone, 1, 1, Black);
  Outline(canvas, stone, Black);
  // A coloured stone has a grey hollow where a hero's token stands (x - 2 .. x + 3,
  // y - 3 .. y + 3 from its centre), so that a light red token shows on a red stone and a
  // light magenta one on a purple stone.
  if (look.Fill == DarkGrey) return;
  Mask hollow;
  AddRect(hollow, x - 3, y - 4, x + 3, y + 3);
  hollow.Remove(x - 3, y - 4);
  Paint(canvas, hollow, Solid(DarkGrey));
  EdgeLight(canvas, hollow, -1, 0, Black);
  EdgeLight(canvas, hollow, 0, -1, Black);
  // The notches: cuts from the stone's lower edge up towards its hollow.
  for (int i = 0; i < look.Notches; ++i) {
    const int nx = x - 1 + (2 * i - (look.Notches - 1)) * 2;
    for (int ny = y + 5; ny <= y + 8; ++ny) {
      canvas.Set(nx, ny, Black);
      canvas.Set(nx + 1, ny, Black);
    }
  }
}

void DrawStones(Canvas& canvas, const MapGeometry& geometry) {
  for (const FieldSpot& spot : geometry.Fields) DrawStone(canvas, StoneX(spot), spot.Y, spot.Flags);
}
