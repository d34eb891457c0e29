// The toolbar panel: dark wood, stone buttons with icon, key and name, and the arrow pad.
#include "panel.h"

#include <array>
#include <string_view>

#include "icons.h"
#include "noise.h"
#include "screen/toolbar.h"
#include "sprite.h"

namespace {

// The key of every button, as the game's key commands name them.
constexpr std::array<std::string_view, ToolbarButtonCount + 1> Keys = {
    "", "^S", "^L", "R", "A", "K", "Z", "H", "F", "G", "W"};

// The pad stands on a raised board that reaches above the panel for the up arrow.
constexpr int PadBoardLeft = 470;
constexpr int PadBoardRight = 557;
constexpr int PadBoardTop = 280;

// Dark wood with long grain; no black, so only the buttons and the pad carry black outlines.
uint8_t Wood(int x, int y) {
  const double grain = SmoothNoise(x / 8, y * 2, 3, 71) * 0.85 + PixelNoise(x, y, 72) * 0.15;
  if (grain > 0.72) return DarkGrey;
  if (grain > 0.64 && DitherOn(x, y, 6)) return DarkGrey;
  return Brown;
}

// A raised plate: black outline on the given rectangle, light top-left, dark bottom-right.
void Plate(Canvas& canvas, int left, int top, int right, int bottom, uint8_t face) {
  FillRect(canvas, left, top, right, bottom, Solid(Black));
  FillRect(canvas, left + 1, top + 1, right - 1, bottom - 1, Solid(DarkGrey));
  FillRect(canvas, left + 1, top + 1, right - 2, bottom - 2, Solid(White));
  FillRect(canvas, left + 2, top + 2, right - 2, bottom - 2, Solid(face));
}

void DrawButton(Canvas& canvas, int button) {
  const pc::Box& range = ToolbarButtons[button];
  Plate(canvas, range.Left, ToolbarTop, range.Right, ToolbarBottom, LightGrey);
  const int centre = (range.Left + range.Right + 1) / 2;
  DrawSprite(canvas, centre - 8, ToolbarTop + 2, ButtonIcon(button));
  DrawText(canvas, centre - TextWidth(Keys[button]) / 2, ToolbarTop + 15, Keys[button], Black);
}

// An arrow plate on exactly the area the walk tests, with a yellow arrow pointing its way.
void DrawArrow(Canvas& canvas, const PadArea& area, int dx, int dy) {
  Plate(canvas, area.Left, area.Top, area.Right, area.Bottom, LightGrey);
  const int cx = (area.Left + area.Right) / 2, cy = (area.Top + area.Bottom) / 2;
  Mask arrow;
  if (dx != 0) {
    const int tip = cx + dx * 6, back = cx - dx * 5;
    AddPolygon(arrow, {{tip, cy},
                       {cx, cy - 7},
                       {cx, cy - 3},
                       {back, cy - 3},
                       {back, cy + 3},
                       {cx, cy + 3},
                       {cx, cy + 7}});
    AddPolygon(arrow, {{tip + dx, cy}, {cx, cy - 7}, {cx, cy + 8}});
  } else {
    // As tall as the plate allows, so that it does not look squashed on the screen.
    const int tip = cy + dy * 4, head = cy + dy * 1 - (dy < 0 ? 0 : 1), back = cy - dy * 5;
    AddPolygon(arrow, {{cx, tip},
                       {cx - 6, head},
                       {cx - 2, head},
                       {cx - 2, back},
                       {cx + 3, back},
                       {cx + 3, head},
                       {cx + 7, head},
                       {cx + 1, tip}});
  }
  Blob(canvas, arrow, Solid(Yellow), Black);
}

void DrawPad(Canvas& canvas) {
  Mask board;
  AddRect(board, PadBoardLeft, PadBoardTop, PadBoardRight, MessageStripTop - 1);
  Paint(canvas, board, Wood);
  EdgeLight(canvas, board, 0, -1, LightGrey);
  EdgeLight(canvas, board, -1, 0, LightGrey);
  EdgeLight(canvas, board, 1, 0, DarkGrey);
  DrawArrow(canvas, PadRight, 1, 0);
  DrawArrow(canvas, PadLeft, -1, 0);
  DrawArrow(canvas, PadDown, 0, 1);
  DrawArrow(canvas, PadUp, 0, -1);
  // The hub between the arrows: a compass boss.
  const int cx = (PadLeft.Right + PadRight.Left) / 2, cy = (PadUp.Bottom + PadDown.Top) / 2;
  Mask hub;
  AddEllipse(hub, cx, cy, 11, 10);
  Blob(canvas, hub, Dither(DarkGrey, LightGrey, 6), Black);
  Mask star;
  AddPolygon(star, {{cx, cy - 8},
                    {cx + 2, cy - 2},
                    {cx + 9, cy},
                    {cx + 2, cy + 2},
                    {cx, cy + 8},
                    {cx - 2, cy + 2},
                    {cx - 9, cy},
                    {cx - 2, cy - 2}});
  Paint(canvas, star, Solid(LightGrey));
  EdgeLight(canvas, star, 1, 1, DarkGrey);
  canvas.Set(cx, cy, White);
}

void DrawCrossedBlades(Canvas& canvas) {
  const int cx = (PadLeft.Left + PadRight.Right) / 2, cy = 308;
  for (int side : {-1, 1}) {
    DrawThickLine(canvas, cx - side * 18, cy - 15, cx + side * 14, cy + 13, 4, Black);
    DrawThickLine(canvas, cx - side * 18, cy - 15, cx + side * 14, cy + 13, 2, LightGrey);
    DrawThickLine(canvas, cx + side * 8, cy + 4, cx + side * 16, cy + 12, 5, Black);
    DrawThickLine(canvas, cx + side * 10, cy + 6, cx + side * 15, cy + 11, 3, Brown);
  }
}

}  // namespace

void DrawPanel(Canvas& canvas, PanelKind kind) {
  Mask panel;
  AddRect(panel, 0, PanelTop, PictureWidth - 1, MessageStripTop - 1);
  Paint(canvas, panel, Wood);
  EdgeLight(canvas, panel, 0, -1, LightGrey);
  FillRect(canvas, 0, PanelTop - 1, PictureWidth - 1, PanelTop - 1, Solid(DarkGrey));
  FillRect(canvas, 0, MessageStripTop - 1, PictureWidth - 1, MessageStripTop - 1, Solid(DarkGrey));
  for (int button = 1; button <= ToolbarButtonCount; ++button) DrawButton(canvas, button);
  if (kind == PanelKind::Map) {
    DrawPad(canvas);
  } else {
    DrawCrossedBlades(canvas);
  }
  // The message line and the turn marker beside it need a black ground.
  FillRect(canvas, 0, MessageStripTop, PictureWidth - 1, PictureHeight - 1, Solid(Black));
}
