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

// The ground of each land in its own colours.
uint8_t LandGround(int map, int x, int y) {
  const double swell = SmoothNoise(x, y, 14, 130 + map);
  switch (map) {
    case 2:
      return Ramp(x, y, 0.15 + swell * 0.2, {Green, LightGreen});
    case 3:
      return Ramp(x, y, 0.2 + swell * 0.3, {LightGreen, Yellow});
    case 4:
      return Ramp(x, y, 0.4 + swell * 0.2, {Black, Green});
    case 5:
      return Ramp(x, y, 0.35 + swell * 0.25, {Green, LightGreen});
    case 6:
      return Ramp(x, y, 0.15 + swell * 0.35, {DarkGrey, LightGrey, Brown});
    default:
      return Ramp(x, y, 0.3 + swell * 0.2, {Green, LightGreen});
  }
}

// The land under a point of the sheet; the borders between lands wander a little.
const Tile* TileAt(int x, int y) {
  const int jx = x + static_cast<int>((SmoothNoise(x, y, 9, 131) - 0.5) * 10);
  const int jy = y + static_cast<int>((SmoothNoise(x, y, 9, 132) - 0.5) * 10);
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

// Little pictures of what the land holds, strewn where the roads leave room.
void DrawLandMarks(Canvas& canvas, const Tile& tile, Mask& taken) {
  Sequence sequence(140 + tile.Map);
  const int count = tile.Map == 4 ? 140 : (tile.Map == 6 ? 40 : 30);
  for (int i = 0; i < count; ++i) {
    const int x = tile.Left + 4 + sequence.Below(tile.Width - 8);
    const int y = tile.Top + 8 + sequence.Below(tile.Height - 10);
    bool free = TileAt(x, y) == &tile;
    for (int dy = -8; dy <= 1 && free; ++dy) {
      for (int dx = -5; dx <= 5 && free; ++dx) free = !taken.Has(x + dx, y + dy);
    }
    if (!free) continue;
    Mask mark;
    if (tile.Map == 6) {
      AddPolygon(mark, {{x - 5, y}, {x, y - 7}, {x + 5, y}});
      Blob(
          canvas, mark,
          [x, y](int px, int py) -> uint8_t {
            if (py < y - 4) return White;
            return px < x ? LightGrey : DarkGrey;
          },
          Black);
    } else if (tile.Map == 3) {
      AddEllipse(mark, x, y, 5, 3);
      for (int py = y + 1; py <= y + 3; ++py) {
        for (int px = x - 5; px <= x + 5; ++px) mark.Remove(px, py);
      }
      Blob(
          canvas, mark,
          [x](int px, int py) -> uint8_t {
            return px < x && DitherOn(px, py, 8) ? LightGreen : Green;
          },
          Black);
    } else {
      AddPolygon(mark, {{x - 3, y - 1}, {x, y - 7}, {x + 3, y - 1}});
      Blob(
          canvas, mark, [x](int px, int) -> uint8_t { return px < x ? Green : Black; }, Black);
      canvas.Set(x, y, Brown);
    }
    AddRect(taken, x - 5, y - 8, x + 5, y + 1);
  }
}

constexpr uint16_t PlaceFlags = Shop | MageVillage | HorseStable | GuildOrBank | Healer;

void DrawHouse(Canvas& canvas, int x, int y) {
  Mask wall;
  AddRect(wall, x - 3, y - 3, x + 3, y + 2);
  Blob(canvas, wall, Solid(White), Black);
  Mask roof;
  AddPolygon(roof, {{x - 5, y - 3}, {x, y - 8}, {x + 5, y - 3}});
  Blob(canvas, roof, Solid(Red), Black);
  canvas.Set(x, y + 1, Brown);
  canvas.Set(x, y, Brown);
}

void DrawCave(Canvas& canvas, int x, int y) {
  Mask hill;
  AddEllipse(hill, x, y, 6, 5);
  for (int py = y + 1; py <= y + 5; ++py) {
    for (int px = x - 6; px <= x + 6; ++px) hill.Remove(px, py);
  }
  Blob(canvas, hill, Solid(DarkGrey), Black);
  FillRect(canvas, x - 2, y - 3, x + 2, y, Solid(Black));
}

void DrawGate(Canvas& canvas, int x, int y) {
  FillRect(canvas, x - 4, y - 5, x + 4, y - 4,
           [](int px, int) -> uint8_t { return px % 3 == 0 ? White : Red; });
  FillRect(canvas, x - 4, y - 3, x - 4, y + 1, Solid(Black));
  FillRect(canvas, x + 4, y - 3, x + 4, y + 1, Solid(Black));
}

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
    if (spot.Flags & PlaceFlags) {
      DrawHouse(canvas, p.X, p.Y);
    } else if (spot.Flags & SubMapEntrance) {
      DrawCave(canvas, p.X, p.Y);
    } else if (spot.Flags & Toll) {
      DrawGate(canvas, p.X, p.Y);
    } else if (spot.Flags & (MonstersA | MonstersB | MonstersC)) {
      const uint8_t colour = spot.Flags & MonstersA   ? Green
                             : spot.Flags & MonstersB ? Red
                                                      : Magenta;
      FillRect(canvas, p.X - 2, p.Y - 2, p.X + 2, p.Y + 2, Solid(Black));
      FillRect(canvas, p.X - 1, p.Y - 1, p.X + 1, p.Y + 1, Solid(colour));
    } else {
      canvas.Set(p.X, p.Y, Yellow);
    }
  }
}

void DrawLandName(Canvas& canvas, const Tile& tile) {
  const std::string_view name = StyleOf(tile.Map).Name;
  // The island's name stands out in the sea beside it.
  const bool island = tile.Map == 1;
  const int x =
      island ? tile.Left - TextWidth(name) - 4 : tile.Left + (tile.Width - TextWidth(name)) / 2;
  const int y = island ? tile.Top + 26 : tile.Top + tile.Height / 2 - 4;
  DrawText(canvas, x + 1, y + 1, name, Black);
  DrawText(canvas, x, y, name, White);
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
  if (burn < 3) return DitherOn(x, y, 8) ? Black : Brown;
  if (burn < 14) return Ramp(x, y, (burn - 3) / 11, {Brown, Yellow});
  return Ramp(x, y, 0.15 + SmoothNoise(x, y, 60, 121) * 0.15, {Yellow, White});
}

void DrawCompass(Canvas& canvas, int x, int y) {
  Mask star;
  AddPolygon(star, {{x, y - 26},
                    {x + 5, y - 5},
                    {x + 26, y},
                    {x + 5, y + 5},
                    {x, y + 26},
                    {x - 5, y + 5},
                    {x - 26, y},
                    {x - 5, y - 5}});
  Blob(
      canvas, star,
      [x, y](int px, int py) -> uint8_t { return (px < x) == (py < y) ? Red : Brown; }, Black);
  DrawOutlinedText(canvas, x - 3, y - 38, "N", Black, Yellow);
}

}  // namespace

Canvas DrawOverviewMap() {
  Canvas canvas;
  FillRect(canvas, 0, 0, PictureWidth - 1, PictureHeight - 1, Parchment);
  // The lands, each on its own ground.
  std::array<Mask, Tiles.size()> areas;
  for (int y = Row0 - 6; y < Row1 + TileHeight + 6; ++y) {
    for (int x = SheetLeft - 6; x < SheetLeft + 3 * TileWidth + 6; ++x) {
      const Tile* tile = TileAt(x, y);
      if (tile == nullptr || tile->Map == 1) continue;
      areas[tile - Tiles.data()].Add(x, y);
      canvas.Set(x, y, LandGround(tile->Map, x, y));
    }
  }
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
  // Roads, places and the marks of each land.
  for (size_t t = 0; t < Tiles.size(); ++t) {
    Mask taken = sea;
    const MapGeometry geometry = GeometryOf(Tiles[t].Map);
    for (const PathLink& link : geometry.Links) {
      const Point a = Mini(Tiles[t], link.X1, link.Y1), b = Mini(Tiles[t], link.X2, link.Y2);
      AddStroke(taken, a.X, a.Y, b.X, b.Y, 8);
    }
    const std::string_view name = StyleOf(Tiles[t].Map).Name;
    const int nameX = Tiles[t].Left + (Tiles[t].Width - TextWidth(name)) / 2;
    const int nameY = Tiles[t].Top + Tiles[t].Height / 2 - 4;
    AddRect(taken, nameX - 2, nameY - 2, nameX + TextWidth(name) + 2, nameY + 10);
    if (t != Island) DrawLandMarks(canvas, Tiles[t], taken);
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
  const Point from = Mini(Tiles[Coast], Boards[5][57].X, Boards[5][57].Y);
  const Point to = Mini(island, Boards[1][15].X, Boards[1][15].Y);
  for (int i = 0; i <= 20; i += 2) {
    const int ax = from.X + (to.X - from.X) * i / 20, ay = from.Y + (to.Y - from.Y) * i / 20;
    const int bx = from.X + (to.X - from.X) * (i + 1) / 20;
    const int by = from.Y + (to.Y - from.Y) * (i + 1) / 20;
    DrawLine(canvas, ax, ay, bx, by, White);
  }
  for (const Tile& tile : Tiles) DrawLandName(canvas, tile);
  DrawTitle(canvas, 250, 16, "Karte des Landes", 2);
  DrawCompass(canvas, SheetLeft + TileWidth / 2, Row0 + TileHeight / 2 + 4);
  DrawLegend(canvas, 60, Row1 + TileHeight + 10, Black);
  return canvas;
}
