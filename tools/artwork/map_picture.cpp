// A whole map picture: land, paths, special fields, its name and the toolbar panel.
#include "map_picture.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/board_data.h"
#include "field_marks.h"
#include "landscape.h"
#include "panel.h"
#include "placement.h"

namespace {

struct Label {
  std::string Text;
  int Left, Top;
  int Scale;
  int Dx, Dy;  // the way the sign points; 0, 0 for the map's own name
};

int Width(const Label& label) { return TextWidth(label.Text, label.Scale); }

// Where an edge field's road leaves the screen, a sign names the land it leads to.
std::string NeighbourName(int map, int field) {
  if (map > MainMapCount) return "Ausgang";
  for (const MapEdgeRecord& edge : MapEdges) {
    if (edge.FromMap == map && edge.EdgeField == field) {
      return std::string(StyleOf(edge.ToMap).Name);
    }
  }
  return "";
}

// Puts the sign at the first free spot and keeps the space for it. A map whose sign finds no
// room cannot be drawn: a way off the map must never be left without its sign.
void PutSign(std::vector<Label>& labels, FreeSpace& space, const std::vector<Label>& spots,
             int map) {
  for (const Label& c : spots) {
    const int w = Width(c) + 12;
    if (c.Left >= 4 && c.Left + w < PictureWidth - 4 && c.Top >= 4 && c.Top + 12 < LandBottom &&
        space.Free(c.Left - 3, c.Top - 3, c.Left + w + 1, c.Top + 11)) {
      labels.push_back(c);
      space.Block(c.Left - 3, c.Top - 3, c.Left + w + 1, c.Top + 11);
      return;
    }
  }
  throw std::runtime_error("map " + std::to_string(map) + " has no room for the sign \"" +
                           spots.front().Text + "\"");
}

std::vector<Label> LabelsOf(int map, const MapGeometry& geometry) {
  std::vector<Label> labels;
  const LandStyle style = StyleOf(map);
  const std::string name(style.Name);
  labels.push_back({name, style.Banner.X - TextWidth(name, 2) / 2, style.Banner.Y - 8, 2, 0, 0});
  // A sign stands beside its road near the edge, on whichever side leaves the paths free.
  Mask taken = RoadArea(geometry);
  Join(taken, MarksArea(geometry));
  FreeSpace space(taken);
  // Signs keep clear of the name's scroll and of each other.
  space.Block(labels[0].Left - 14, labels[0].Top - 4, labels[0].Left + Width(labels[0]) + 26,
              labels[0].Top + 20);
  for (const PathLink& link : geometry.Links) {
    if (link.To != 0) continue;
    const std::string text = NeighbourName(map, link.From);
    if (text.empty()) continue;
    const int dx = link.X2 > link.X1 ? 1 : (link.X2 < link.X1 ? -1 : 0);
    const int dy = link.Y2 > link.Y1 ? 1 : (link.Y2 < link.Y1 ? -1 : 0);
    const int w = TextWidth(text) + 12;
    const int x = link.X1 + StoneOffsetX, y = link.Y1;
    // Near the edge first, then a little inwards, past a road that runs along the edge.
    std::vector<Label> candidates;
    for (int inwards : {0, 26, 52}) {
      if (dx != 0) {
        const int left = dx > 0 ? PictureWidth - 4 - w - inwards : 4 + inwards;
        for (int rise : {-22, 12, -36, 26}) candidates.push_back({text, left, y + rise, 1, dx, dy});
      } else {
        const int top = dy < 0 ? 4 + inwards / 2 : LandBottom - 14 - inwards / 2;
        for (int side : {x + 12, x - 12 - w}) candidates.push_back({text, side, top, 1, dx, dy});
      }
    }
    PutSign(labels, space, candidates, map);
  }
  // Beside the entrance to a wild place, a sign with its name, pointing at it.
  for (const SubMapRecord& sub : SubMaps) {
    if (sub.MainMap != map) continue;
    const FieldSpot& spot = Spot(geometry, sub.EntranceField);
    const std::string text(StyleOf(sub.SubMap).Name);
    const int w = TextWidth(text) + 12;
    const int x = spot.X + StoneOffsetX, y = spot.Y;
    const std::vector<Label> candidates = {
        {text, x + 30, y - 34, 1, -1, 0},    {text, x + 10, y - 50, 1, -1, 0},
        {text, x - 10 - w, y - 50, 1, 1, 0}, {text, x - 30 - w, y - 34, 1, 1, 0},
        {text, x + 24, y - 4, 1, -1, 0},     {text, x - 24 - w, y - 4, 1, 1, 0},
        {text, x + 30, y + 12, 1, -1, 0},    {text, x - 30 - w, y + 12, 1, 1, 0},
        {text, x - w / 2, y + 14, 1, 0, -1}, {text, x - w / 2, y - 52, 1, 0, 1}};
    PutSign(labels, space, candidates, map);
  }
  return labels;
}

void AddLabelArea(Mask& mask, const Label& label) {
  const int extra = label.Scale == 2 ? 14 : 3;
  AddRect(mask, label.Left - extra, label.Top - 4, label.Left + Width(label) + extra + 12,
          label.Top + 8 * label.Scale + 4);
}

// A parchment scroll with the land's name in large letters.
void DrawBanner(Canvas& canvas, const Label& label) {
  const int left = label.Left - 10, right = label.Left + Width(label) + 9;
  const int top = label.Top - 5, bottom = label.Top + 20;
  Mask scroll;
  AddRect(scroll, left, top, right, bottom);
  // Parchment lit along its upper edge and darkening towards the lower one.
  Blob(
      canvas, scroll,
      [top, bottom](int x, int y) -> uint8_t {
        if (y <= top + 1) return White;
        if (y == top + 2) return Checker(x, y) ? White : Yellow;
        if (y >= bottom - 1) return Checker(x, y) ? Brown : Yellow;
        return Yellow;
      },
      Black);
  for (int side : {-1, 1}) {
    const int edge = side < 0 ? left : right;
    Mask roll;
    AddEllipse(roll, edge, (top + bottom) / 2, 3, (bottom - top) / 2 + 2);
    Blob(
        canvas, roll,
        [edge](int x, int y) -> uint8_t {
          if (x < edge) return Yellow;
          return x == edge && Checker(x, y) ? Yellow : Brown;
        },
        Black);
  }
  DrawText(canvas, label.Left + 1, label.Top + 1, label.Text, Brown, 2);
  DrawText(canvas, label.Left, label.Top, label.Text, Black, 2);
}

// A wooden sign with the neighbour's name and an arrow pointing off the map.
void DrawSign(Canvas& canvas, const Label& label) {
  const int w = Width(label) + 12;
  Mask board;
  AddRect(board, label.Left - 2, label.Top - 2, label.Left + w - 1, label.Top + 9);
  // A plank of wood, lit on its upper edge, in the shade below.
  const int boardTop = label.Top - 2, boardBottom = label.Top + 9;
  Blob(
      canvas, board,
      [boardTop, boardBottom](int, int y) -> uint8_t {
        if (y == boardTop) return Yellow;
        return y == boardBottom ? Red : Brown;
      },
      Black);
  const bool arrowFirst = label.Dx < 0;
  const int textX = arrowFirst ? label.Left + 10 : label.Left;
  DrawOutlinedText(canvas, textX, label.Top, label.Text, White, Black);
  const int ax = arrowFirst ? label.Left + 3 : label.Left + w - 6, ay = label.Top + 3;
  Mask arrow;
  if (label.Dx != 0) {
    AddPolygon(arrow,
               {{ax + label.Dx * 4, ay}, {ax - label.Dx * 2, ay - 4}, {ax - label.Dx * 2, ay + 5}});
  } else {
    AddPolygon(arrow,
               {{ax, ay + label.Dy * 4}, {ax - 4, ay - label.Dy * 2}, {ax + 5, ay - label.Dy * 2}});
  }
  Blob(canvas, arrow, Solid(Yellow), Black);
}

Canvas DrawLandOnly(int map, const std::vector<Label>& labels) {
  MapGeometry geometry = GeometryOf(map);
  for (const PathLink& stub : MarkStubs(geometry)) geometry.Links.push_back(stub);
  Mask clear = RoadArea(geometry);
  Grow(clear, 3);
  Join(clear, MarksArea(geometry));
  for (const Label& label : labels) AddLabelArea(clear, label);
  AddRect(clear, 0, PanelTop - 2, PictureWidth - 1, PictureHeight - 1);
  Canvas canvas;
  Mask water;
  DrawLand(map, canvas, geometry, clear, water);
  DrawRoads(canvas, geometry, StyleOf(map).Path, water);
  DrawMarksBehind(canvas, geometry);
  DrawStones(canvas, geometry);
  DrawMarksInFront(canvas, geometry);
  return canvas;
}

}  // namespace

Canvas DrawMapPicture(int map) {
  const std::vector<Label> labels = LabelsOf(map, GeometryOf(map));
  Canvas canvas = DrawLandOnly(map, labels);
  for (const Label& label : labels) {
    if (label.Scale == 2) {
      DrawBanner(canvas, label);
    } else {
      DrawSign(canvas, label);
    }
  }
  DrawPanel(canvas, PanelKind::Map);
  return canvas;
}

Canvas DrawMapLand(int map) { return DrawLandOnly(map, {}); }
