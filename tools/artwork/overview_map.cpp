// Picture 12: the whole land in miniature on a sheet of parchment.
#include "overview_map.h"

#include <array>

#include "board/board_data.h"
#include "landscape.h"
#include "legend.h"
#include "lettering.h"
#include "map_picture.h"
#include "noise.h"
#include "panel.h"
#include "paths.h"
#include "terrain.h"

namespace {

constexpr int Shrink = 3;
constexpr int TileWidth = PictureWidth / Shrink;
constexpr int TileHeight = PanelTop / Shrink;

struct Tile {
  int Map;
  int Left, Top;  // on the overview
  int SourceLeft, SourceTop, SourceRight, SourceBottom;
};

// The lands join along their edges: the hills above the forest, the coast above the mountains,
// the meadows west of the forest. The island lies out in the sea north of the coast.
constexpr int Row0 = 76;
constexpr int Row1 = Row0 + TileHeight;
constexpr std::array<Tile, 6> Tiles = {{
    {3, TileWidth, Row0, 0, 0, PictureWidth - 1, PanelTop - 1},
    {5, 2 * TileWidth, Row0, 0, 0, PictureWidth - 1, PanelTop - 1},
    {2, 0, Row1, 0, 0, PictureWidth - 1, PanelTop - 1},
    {4, TileWidth, Row1, 0, 0, PictureWidth - 1, PanelTop - 1},
    {6, 2 * TileWidth, Row1, 0, 0, PictureWidth - 1, PanelTop - 1},
    {1, 536, 2, 60, 0, 330, 215},
}};

// Each pixel of the miniature takes the colour found most often in its 3x3 block.
uint8_t BlockColour(const Canvas& land, int x, int y) {
  std::array<int, 16> count{};
  for (int dy = 0; dy < Shrink; ++dy) {
    for (int dx = 0; dx < Shrink; ++dx) {
      if (Canvas::Inside(x + dx, y + dy)) ++count[land.At(x + dx, y + dy)];
    }
  }
  int best = 0;
  for (int c = 1; c < 16; ++c) {
    if (count[c] > count[best]) best = c;
  }
  return static_cast<uint8_t>(best);
}

void DrawTile(Canvas& canvas, const Tile& tile) {
  const Canvas land = DrawMapLand(tile.Map);
  const int width = (tile.SourceRight - tile.SourceLeft + 1) / Shrink;
  const int height = (tile.SourceBottom - tile.SourceTop + 1) / Shrink;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      canvas.Set(tile.Left + x, tile.Top + y,
                 BlockColour(land, tile.SourceLeft + x * Shrink, tile.SourceTop + y * Shrink));
    }
  }
  // The paths drawn over the miniature, so that they show at this size.
  const MapGeometry geometry = GeometryOf(tile.Map);
  auto mini = [&](int x, int y) {
    return Point{tile.Left + (x + StoneOffsetX - tile.SourceLeft) / Shrink,
                 tile.Top + (y - tile.SourceTop) / Shrink};
  };
  auto inside = [&](const Point& p) {
    return p.X >= tile.Left && p.X < tile.Left + width && p.Y >= tile.Top &&
           p.Y < tile.Top + height;
  };
  for (const PathLink& link : geometry.Links) {
    const Point a = mini(link.X1, link.Y1), b = mini(link.X2, link.Y2);
    if (!inside(a) && !inside(b)) continue;
    DrawThickLine(canvas, a.X, a.Y, b.X, b.Y, 3, Black);
  }
  for (const PathLink& link : geometry.Links) {
    const Point a = mini(link.X1, link.Y1), b = mini(link.X2, link.Y2);
    if (!inside(a) && !inside(b)) continue;
    DrawLine(canvas, a.X, a.Y, b.X, b.Y, Yellow);
  }
  for (const FieldSpot& spot : geometry.Fields) {
    const Point p = mini(spot.X, spot.Y);
    if (!inside(p)) continue;
    const uint8_t colour = spot.Flags & MonstersA   ? LightGreen
                           : spot.Flags & MonstersB ? LightRed
                           : spot.Flags & MonstersC ? LightMagenta
                                                    : White;
    if (colour != White) FillRect(canvas, p.X - 1, p.Y - 1, p.X + 1, p.Y + 1, Solid(colour));
  }
  // A dotted border between the lands, and the land's name.
  for (int x = 0; x < width; x += 2) {
    canvas.Set(tile.Left + x, tile.Top, Black);
    canvas.Set(tile.Left + x, tile.Top + height - 1, Black);
  }
  for (int y = 0; y < height; y += 2) {
    canvas.Set(tile.Left, tile.Top + y, Black);
    canvas.Set(tile.Left + width - 1, tile.Top + y, Black);
  }
  DrawOutlinedText(canvas, tile.Left + 4, tile.Top + 3, StyleOf(tile.Map).Name, White, Black);
}

void DrawCompass(Canvas& canvas, int x, int y) {
  Mask star;
  AddPolygon(star, {{x, y - 30},
                    {x + 6, y - 6},
                    {x + 30, y},
                    {x + 6, y + 6},
                    {x, y + 30},
                    {x - 6, y + 6},
                    {x - 30, y},
                    {x - 6, y - 6}});
  Blob(
      canvas, star,
      [x, y](int px, int py) -> uint8_t { return (px < x) == (py < y) ? Red : Brown; }, Black);
  DrawOutlinedText(canvas, x - 3, y - 42, "N", Black, Yellow);
}

}  // namespace

Canvas DrawOverviewMap() {
  Canvas canvas;
  FillRect(canvas, 0, 0, PictureWidth - 1, PictureHeight - 1, [](int x, int y) -> uint8_t {
    const double stain = SmoothNoise(x, y, 70, 121);
    if (stain > 0.85) return DitherOn(x, y, 3) ? Brown : Yellow;
    return DitherOn(x, y, 4) ? White : Yellow;
  });
  // The sea that the ferry crosses, north of the coast.
  FillRect(canvas, Tiles[1].Left, 0, PictureWidth - 1, Row0 - 1, DeepWater(122));
  for (const Tile& tile : Tiles) DrawTile(canvas, tile);
  // The ferry's course from the coast out to the island.
  const FieldSpot from{0, Boards[5][57].X, Boards[5][57].Y, 0, 0};
  const FieldSpot to{0, Boards[1][15].X, Boards[1][15].Y, 0, 0};
  const int x1 = Tiles[1].Left + from.X / Shrink, y1 = Tiles[1].Top + from.Y / Shrink;
  const int x2 = Tiles[5].Left + (to.X - Tiles[5].SourceLeft) / Shrink;
  const int y2 = Tiles[5].Top + to.Y / Shrink;
  for (int i = 0; i <= 20; i += 2) {
    const int ax = x1 + (x2 - x1) * i / 20, ay = y1 + (y2 - y1) * i / 20;
    const int bx = x1 + (x2 - x1) * (i + 1) / 20, by = y1 + (y2 - y1) * (i + 1) / 20;
    DrawLine(canvas, ax, ay, bx, by, White);
  }
  DrawTitle(canvas, 250, 20, "Karte des Landes", 2, Brown, Red, Yellow);
  DrawCompass(canvas, 100, 125);
  DrawLegend(canvas, 40, Row1 + TileHeight + 8, Black);
  return canvas;
}
