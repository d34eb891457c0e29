// Picture 12: the whole land drawn small on a sheet of parchment with burnt edges.
#include "overview_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/board_data.h"
#include "grounds.h"
#include "landscape.h"
#include "legend.h"
#include "lettering.h"
#include "map_picture.h"
#include "noise.h"
#include "overview_icons.h"
#include "paths.h"

namespace {

// Every map shrinks to this fraction; the six lands then fit on the sheet with a margin.
constexpr double Scale = 1 / 3.4;
constexpr int TileWidth = static_cast<int>(PictureWidth * Scale);
constexpr int TileHeight = static_cast<int>(LandBottom * Scale);
constexpr int SheetLeft = (PictureWidth - 3 * TileWidth) / 2;
constexpr int Row0 = 92;
constexpr int Row1 = Row0 + TileHeight;

struct Tile {
  int Map;
  int Left, Top;              // on the overview
  int SourceLeft, SourceTop;  // the part of the map it shows
  int Width, Height;
};

// The lands join along their edges: the hills above the forest, the coast above the mountains,
// the meadows west of the forest. The island lies out in the sea north of the coast.
constexpr std::array<Tile, 6> Tiles = {{
    {3, SheetLeft + TileWidth, Row0, 0, 0, TileWidth, TileHeight},
    {5, SheetLeft + 2 * TileWidth, Row0, 0, 0, TileWidth, TileHeight},
    {2, SheetLeft, Row1, 0, 0, TileWidth, TileHeight},
    {4, SheetLeft + TileWidth, Row1, 0, 0, TileWidth, TileHeight},
    {6, SheetLeft + 2 * TileWidth, Row1, 0, 0, TileWidth, TileHeight},
    {1, 508, 22, 60, 0, 80, 64},
}};
constexpr int Coast = 1, Island = 5;

Point Mini(const Tile& tile, int x, int y) {
  return {tile.Left + static_cast<int>(std::floor((x + StoneOffsetX - tile.SourceLeft) * Scale)),
          tile.Top + static_cast<int>(std::floor((y - tile.SourceTop) * Scale))};
}

bool IsWater(uint8_t colour) { return colour == Blue || colour == LightBlue || colour == Cyan; }

// The ground of each land in its own colours: a flat tone with round patches of a second one,
// joined by a narrow checker.
uint8_t LandGround(int map, int x, int y) {
  const double swell = SmoothNoise(x, static_cast<int>(y * PixelAspect), 16, 130 + map);
  switch (map) {
    case 2:
      return StepRamp(x, y, 0.3 + swell * 0.5, {Green, LightGreen}, 0.1);
    case 3:
      return StepRamp(x, y, 0.55 + swell * 0.5, {Green, LightGreen}, 0.1);
    case 4:
      return StepRamp(x, y, 0.3 + swell * 0.5, {Black, Green}, 0.1);
    case 5:
      return StepRamp(x, y, 0.45 + swell * 0.5, {Green, LightGreen}, 0.1);
    case 6:
      return StepRamp(x, y, 0.25 + swell * 0.55, {DarkGrey, LightGrey}, 0.1);
    default:
      return StepRamp(x, y, 0.35 + swell * 0.5, {Green, LightGreen}, 0.1);
  }
}

// The land under a point of the sheet; the borders between lands wander a little.
const Tile* TileAt(int x, int y) {
  const int jx = x + static_cast<int>((SmoothNoise(x, y, 64, 135) - 0.5) * 40 +
                                      (SmoothNoise(x, y, 26, 131) - 0.5) * 24 +
                                      (SmoothNoise(x, y, 7, 133) - 0.5) * 6);
  const int jy = y + static_cast<int>((SmoothNoise(x, y, 64, 136) - 0.5) * 30 +
                                      (SmoothNoise(x, y, 26, 132) - 0.5) * 20 +
                                      (SmoothNoise(x, y, 7, 134) - 0.5) * 5);
  for (const Tile& tile : Tiles) {
    if (jx >= tile.Left && jx < tile.Left + tile.Width && jy >= tile.Top &&
        jy < tile.Top + tile.Height) {
      return &tile;
    }
  }
  return nullptr;
}

// Where the map itself shows water, read from the map's land: a pixel of the miniature is
// water when most of the map's pixels under it are.
Mask WaterOf(const Tile& tile) {
  const Canvas land = DrawMapLand(tile.Map);
  Mask water;
  for (int y = 0; y < tile.Height; ++y) {
    for (int x = 0; x < tile.Width; ++x) {
      const int sx = tile.SourceLeft + static_cast<int>(x / Scale) - StoneOffsetX;
      const int sy = tile.SourceTop + static_cast<int>(y / Scale);
      int wet = 0;
      for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
          wet += Canvas::Inside(sx + dx, sy + dy) && IsWater(land.At(sx + dx, sy + dy));
        }
      }
      if (wet >= 6) water.Add(tile.Left + x, tile.Top + y);
    }
  }
  return WithoutSpecks(water, 12);
}

void DrawSea(Canvas& canvas, const Mask& sea) {
  Paint(canvas, sea, DeepWater(122));
  EdgeLight(canvas, sea, 0, 1, LightCyan);
  EdgeLight(canvas, sea, 1, 0, LightCyan);
  Outline(canvas, sea, Black);
}

// Little pictures of what the land holds, in clumps where the roads leave room: a few groves,
// hill crests or ranges per land, each a handful of marks around its middle.
void DrawLandMarks(Canvas& canvas, const Tile& tile, const Mask& sea, Mask& taken) {
  Sequence sequence(140 + tile.Map);
  const auto free = [&](int x, int y) {
    if (TileAt(x, y) != &tile) return false;
    for (int dy = -9; dy <= 1; ++dy) {
      for (int dx = -7; dx <= 7; ++dx) {
        if (taken.Has(x + dx, y + dy) || sea.Has(x + dx, y + dy)) return false;
      }
    }
    return true;
  };
  const int clumps = tile.Map == 4 ? 18 : (tile.Map == 3 ? 8 : 12);
  const int perClump = tile.Map == 3 ? 4 : 8;
  for (int c = 0; c < clumps; ++c) {
    // A clump grows where there is room for its first mark.
    int cx = 0, cy = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
      cx = tile.Left + 6 + sequence.Below(tile.Width - 12);
      cy = tile.Top + 10 + sequence.Below(tile.Height - 12);
      if (free(cx, cy)) break;
    }
    for (int i = 0; i < perClump; ++i) {
      const int x = i == 0 ? cx : cx + sequence.Below(25) - 12 + sequence.Below(17) - 8;
      const int y = i == 0 ? cy : cy + (sequence.Below(15) - 7 + sequence.Below(11) - 5) * 10 / 14;
      if (!free(x, y)) continue;
      DrawLandIcon(canvas, tile.Map, x, y, sequence.Next());
      AddRect(taken, x - 5, y - 8, x + 5, y + 1);
    }
  }
}

constexpr uint16_t PlaceFlags = Shop | MageVillage | HorseStable | GuildOrBank | Healer;

void DrawRoadsAndPlaces(Canvas& canvas, const Tile& tile, const Mask& area) {
  const MapGeometry geometry = GeometryOf(tile.Map);
  const auto inside = [&area](const Point& p) { return area.Has(p.X, p.Y); };
  for (int pass = 0; pass < 2; ++pass) {
    for (const PathLink& link : geometry.Links) {
      const Point a = Mini(tile, link.X1, link.Y1), b = Mini(tile, link.X2, link.Y2);
      if (!inside(a) && !inside(b)) continue;
      if (pass == 0) {
        DrawThickLine(canvas, a.X, a.Y, b.X, b.Y, 4, Black);
      } else {
        DrawThickLine(canvas, a.X, a.Y, b.X, b.Y, 2, Brown);
      }
    }
  }
  for (const FieldSpot& spot : geometry.Fields) {
    const Point p = Mini(tile, spot.X, spot.Y);
    if (!inside(p)) continue;
    if (DrawFieldIcon(canvas, tile.Map, spot.Flags, p.X, p.Y + 2)) continue;
    if (spot.Flags & (MonstersA | MonstersB | MonstersC)) {
      // A stone with its ring in the colour of its danger, as on the maps.
      const uint8_t colour = spot.Flags & MonstersA   ? Green
                             : spot.Flags & MonstersB ? Red
                                                      : Magenta;
      FillRound(canvas, p.X, p.Y, 3, Solid(Black));
      FillRect(canvas, p.X - 2, p.Y - 1, p.X + 2, p.Y + 1, Solid(colour));
      FillRect(canvas, p.X - 1, p.Y, p.X, p.Y, Solid(DarkGrey));
    }
  }
}

// Where the land's name goes, so that nothing lies under it: the free spot nearest the middle of
// its land. Returns the top left of the name.
Point NameSpot(const Tile& tile, const Mask& taken) {
  const std::string_view name = StyleOf(tile.Map).Name;
  const int width = TextWidth(name);
  const int midX = tile.Left + tile.Width / 2, midY = tile.Top + tile.Height / 2;
  const auto free = [&](int x, int y) {
    if (TileAt(x, y + 4) != &tile || TileAt(x + width, y + 4) != &tile ||
        TileAt(x + width / 2, y + 4) != &tile) {
      return false;
    }
    for (int py = y - 2; py <= y + 10; ++py) {
      for (int px = x - 2; px <= x + width + 1; ++px) {
        if (taken.Has(px, py)) return false;
      }
    }
    return true;
  };
  int bestX = midX - width / 2, bestY = midY - 4, best = -1;
  for (int y = tile.Top - 10; y <= tile.Top + tile.Height; y += 2) {
    for (int x = tile.Left - 30; x + width <= tile.Left + tile.Width + 30; x += 2) {
      const int dx = x + width / 2 - midX, dy = (y + 4 - midY) * 2;
      const int distance = dx * dx + dy * dy;
      if ((best < 0 || distance < best) && x > 8 && x + width < PictureWidth - 8 && free(x, y)) {
        best = distance;
        bestX = x;
        bestY = y;
      }
    }
  }
  return {bestX, bestY};
}

// How far a point lies inside the sheet's ragged, charred edge.
double Unburnt(int x, int y) {
  const int edge = std::min({x, y, PictureWidth - 1 - x, PictureHeight - 1 - y});
  return edge - SmoothNoise(x, y, 16, 123) * 10 - SmoothNoise(x, y, 4, 124) * 3;
}

// Parchment darkening to brown towards its edges, which are charred black.
uint8_t Parchment(int x, int y) {
  const double burn = Unburnt(x, y);
  if (burn < 1) return Black;
  if (burn < 3) return !Checker(x, y) ? Black : Brown;
  if (burn < 8) return Brown;
  if (burn < 11) return !Checker(x, y) ? Brown : Yellow;
  // Now and then a brown stain in the yellow sheet, its rim in checker.
  const double stain = SmoothNoise(x, static_cast<int>(y * PixelAspect), 40, 121);
  if (stain > 0.92) return Brown;
  if (stain > 0.9) return !Checker(x, y) ? Brown : Yellow;
  return Yellow;
}

// A compass rose drawn round for the tall pixels: its ring and its north and south points are
// shorter in pixels than its east and west ones, so that all look alike on the screen.
void DrawCompass(Canvas& canvas, int x, int y) {
  constexpr int Reach = 30;
  const int up = static_cast<int>(Reach / PixelAspect);
  Mask ring;
  AddRound(ring, x, y, Reach - 8);
  Mask hole;
  AddRound(hole, x, y, Reach - 11);
  for (int py = ring.Top; py <= ring.Bottom; ++py) {
    for (int px = ring.Left; px <= ring.Right; ++px) {
      if (ring.Has(px, py) && !hole.Has(px, py))
        canvas.Set(px, py, px + (py - y) < x ? Brown : Red);
    }
  }
  Outline(canvas, ring, Black);
  Outline(canvas, hole, Black);
  // The four points, each half lit and half dark.
  const int waist = 5, waistUp = static_cast<int>(waist / PixelAspect) + 1;
  const std::array<std::array<int, 2>, 4> tips = {
      {{x, y - up}, {x + Reach, y}, {x, y + up}, {x - Reach, y}}};
  const std::array<std::array<int, 2>, 4> sides = {{{x + waist, y - waistUp},
                                                    {x + waist, y + waistUp},
                                                    {x - waist, y + waistUp},
                                                    {x - waist, y - waistUp}}};
  Mask star;
  for (size_t i = 0; i < 4; ++i) {
    const auto& tip = tips[i];
    const auto& left = sides[(i + 3) % 4];
    const auto& right = sides[i];
    Mask lit, dark;
    AddPolygon(lit, {{x, y}, left, tip});
    AddPolygon(dark, {{x, y}, tip, right});
    Paint(canvas, lit, Solid(i == 0 ? White : Yellow));
    Paint(canvas, dark, Solid(i == 0 ? Red : Brown));
    Join(star, lit);
    Join(star, dark);
  }
  Outline(canvas, star, Black);
  FillRect(canvas, x - 1, y, x, y, Solid(Black));
  DrawOutlinedText(canvas, x - 3, y - up - 12, "N", Black, Yellow);
}

}  // namespace

Canvas DrawOverviewMap() {
  Canvas canvas;
  FillRect(canvas, 0, 0, PictureWidth - 1, PictureHeight - 1, Parchment);
  // The lands, each on its own ground.
  std::array<Mask, Tiles.size()> areas;
  for (int y = Row0 - 40; y < Row1 + TileHeight + 40; ++y) {
    for (int x = SheetLeft - 40; x < SheetLeft + 3 * TileWidth + 40; ++x) {
      const Tile* tile = TileAt(x, y);
      if (tile == nullptr || tile->Map == 1) continue;
      areas[tile - Tiles.data()].Add(x, y);
      canvas.Set(x, y, LandGround(tile->Map, x, y));
    }
  }
  // Every road runs on land: where a bay would cut one, its own land reaches out around it.
  for (size_t t = 0; t < Tiles.size(); ++t) {
    if (t == Island) continue;
    Mask roads;
    for (const PathLink& link : GeometryOf(Tiles[t].Map).Links) {
      const Point a = Mini(Tiles[t], link.X1, link.Y1), b = Mini(Tiles[t], link.X2, link.Y2);
      AddStroke(roads, a.X, a.Y, b.X, b.Y, 14);
    }
    for (int y = roads.Top; y <= roads.Bottom; ++y) {
      for (int x = roads.Left; x <= roads.Right; ++x) {
        if (!roads.Has(x, y) || TileAt(x, y) != nullptr) continue;
        areas[t].Add(x, y);
        canvas.Set(x, y, LandGround(Tiles[t].Map, x, y));
      }
    }
  }
  // One land from coast to coast: a black rim, and a brown shadow on the sheet beside it.
  Mask land;
  for (size_t t = 0; t < Tiles.size(); ++t) Join(land, areas[t]);
  Mask rim = land;
  Grow(rim, 1);
  Mask shadow = rim;
  Grow(shadow, 2);
  for (int y = shadow.Top; y <= shadow.Bottom; ++y) {
    for (int x = shadow.Left; x <= shadow.Right; ++x) {
      if (!shadow.Has(x, y) || rim.Has(x, y)) continue;
      if (rim.Has(x - 2, y - 1) || rim.Has(x - 1, y - 2)) canvas.Set(x, y, Brown);
    }
  }
  Outline(canvas, land, Black);
  // The sea north of the coast, with the island out in it.
  Mask sea;
  for (int y = 0; y < Row0 + 2; ++y) {
    const int shore = Tiles[Coast].Left + static_cast<int>(SmoothNoise(0, y, 12, 125) * 30) - 6 +
                      std::max(0, 30 - y) / 2;
    for (int x = shore; x < PictureWidth; ++x) {
      if (!areas[Coast].Has(x, y) && Unburnt(x, y) > 9) sea.Add(x, y);
    }
  }
  for (size_t t = 0; t < Tiles.size(); ++t) {
    if (t == Island) continue;
    const Mask water = WaterOf(Tiles[t]);
    for (int y = water.Top; y <= water.Bottom; ++y) {
      for (int x = water.Left; x <= water.Right; ++x) {
        if (water.Has(x, y) && areas[t].Has(x, y)) sea.Add(x, y);
      }
    }
  }
  const Tile& island = Tiles[Island];
  const Mask islandWater = WaterOf(island);
  Mask islandLand;
  for (int y = island.Top; y < island.Top + island.Height; ++y) {
    for (int x = island.Left; x < island.Left + island.Width; ++x) {
      if (!islandWater.Has(x, y)) islandLand.Add(x, y);
    }
  }
  DrawSea(canvas, sea);
  Paint(canvas, islandLand, [](int x, int y) { return LandGround(1, x, y); });
  Outline(canvas, islandLand, Black);
  areas[Island] = islandLand;
  // Roads and places of each land, then the names where those leave room, then the marks of
  // each land around them all.
  Mask taken;
  for (const Tile& tile : Tiles) {
    const MapGeometry geometry = GeometryOf(tile.Map);
    for (const PathLink& link : geometry.Links) {
      const Point a = Mini(tile, link.X1, link.Y1), b = Mini(tile, link.X2, link.Y2);
      AddStroke(taken, a.X, a.Y, b.X, b.Y, 8);
    }
    for (const FieldSpot& spot : geometry.Fields) {
      const Point p = Mini(tile, spot.X, spot.Y);
      if (spot.Flags & (PlaceFlags | SubMapEntrance | Toll)) {
        AddRect(taken, p.X - 7, p.Y - 12, p.X + 7, p.Y + 3);
      } else {
        AddRect(taken, p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
      }
    }
  }
  const Point from = Mini(Tiles[Coast], Boards[5][57].X, Boards[5][57].Y);
  const Point to = Mini(island, Boards[1][15].X, Boards[1][15].Y);
  AddStroke(taken, from.X, from.Y, to.X, to.Y, 5);
  AddRect(taken, island.Left + 12, island.Top + 8, island.Left + 42, island.Top + 27);
  std::array<Point, Tiles.size()> names{};
  for (size_t t = 0; t < Tiles.size(); ++t) {
    names[t] = NameSpot(Tiles[t], taken);
    const int width = TextWidth(StyleOf(Tiles[t].Map).Name);
    AddRect(taken, names[t].X - 3, names[t].Y - 3, names[t].X + width + 2, names[t].Y + 11);
  }
  for (size_t t = 0; t < Tiles.size(); ++t) {
    if (t != Island) DrawLandMarks(canvas, Tiles[t], sea, taken);
  }
  // A volcano on the island.
  Mask volcano;
  AddPolygon(volcano, {{island.Left + 14, island.Top + 26},
                       {island.Left + 24, island.Top + 10},
                       {island.Left + 30, island.Top + 10},
                       {island.Left + 40, island.Top + 26}});
  Blob(
      canvas, volcano,
      [top = island.Top](int, int y) -> uint8_t { return y < top + 14 ? Red : DarkGrey; }, Black);
  for (size_t t = 0; t < Tiles.size(); ++t) DrawRoadsAndPlaces(canvas, Tiles[t], areas[t]);
  // The ferry's course from the coast out to the island.
  for (int i = 0; i <= 20; i += 2) {
    const int ax = from.X + (to.X - from.X) * i / 20, ay = from.Y + (to.Y - from.Y) * i / 20;
    const int bx = from.X + (to.X - from.X) * (i + 1) / 20;
    const int by = from.Y + (to.Y - from.Y) * (i + 1) / 20;
    DrawLine(canvas, ax, ay, bx, by, White);
  }
  for (size_t t = 0; t < Tiles.size(); ++t) {
    DrawOutlinedText(canvas, names[t].X, names[t].Y, StyleOf(Tiles[t].Map).Name, White, Black);
  }
  DrawTitle(canvas, 250, 16, "Karte des Landes", 2);
  DrawCompass(canvas, SheetLeft + TileWidth / 2, Row0 + TileHeight / 2 + 4);
  DrawLegend(canvas, 60, Row1 + TileHeight + 10, Black);
  return canvas;
}
