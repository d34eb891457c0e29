// The guild's castle on the victory night: a keep seen from the front left, its front lit by the
// fireworks and its right side in shadow, round towers, red roofs and windows aglow.
#include "guild_castle.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

constexpr int CourseHeight = 5;

// Courses of stone on a face whose top and bottom run from (left, topLeft/bottomLeft) to
// (right, topRight/bottomRight); the side face recedes, so its courses slope.
struct Face {
  int Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
  double TopAt(int x) const {
    return TopLeft + double(TopRight - TopLeft) * (x - Left) / std::max(1, Right - Left);
  }
  double BottomAt(int x) const {
    return BottomLeft + double(BottomRight - BottomLeft) * (x - Left) / std::max(1, Right - Left);
  }
};

Mask FaceMask(const Face& face) {
  Mask mask;
  AddPolygon(mask, {{face.Left, face.TopLeft},
                    {face.Right + 1, face.TopRight},
                    {face.Right + 1, face.BottomRight + 1},
                    {face.Left, face.BottomLeft + 1}});
  return mask;
}

// Stone in courses: the joints in `joint`, the blocks in `stone`, now and then one in `other`.
void PaintStones(Canvas& canvas, const Mask& mask, const Face& face, uint8_t stone, uint8_t other,
                 uint8_t joint, uint32_t seed) {
  Paint(canvas, mask, [&](int x, int y) -> uint8_t {
    const double top = face.TopAt(x), bottom = face.BottomAt(x);
    const double along = (y - top) / std::max(1.0, bottom - top) * (face.BottomLeft - face.TopLeft);
    const int course = static_cast<int>(std::floor(along / CourseHeight));
    const int v = static_cast<int>(std::floor(along)) - course * CourseHeight;
    if (v == CourseHeight - 1) return joint;
    const int shift = static_cast<int>(Hash(course, 0, seed) % 9);
    const int block = (x - face.Left + shift) / 9;
    if ((x - face.Left + shift) % 9 == 8) return joint;
    return Hash(block, course, seed + 1) % 7 == 0 ? other : stone;
  });
}

// The merlons along a top edge, each 4 pixels wide with gaps of 3.
void DrawBattlements(Canvas& canvas, const Face& face, uint8_t stone, uint8_t edge) {
  Mask merlons;
  for (int x = face.Left; x + 3 <= face.Right; x += 7) {
    const int top = static_cast<int>(std::lround(face.TopAt(x)));
    AddRect(merlons, x, top - 6, x + 3, top);
  }
  Paint(canvas, merlons, Solid(stone));
  EdgeLight(canvas, merlons, 0, -1, edge);
  Outline(canvas, merlons, Black);
}

// A round tower from (cx - half) to (cx + half): lit on its left, dark on its right.
void DrawTower(Canvas& canvas, int cx, int half, int top, int bottom, int roofHeight) {
  Mask body;
  AddRect(body, cx - half, top, cx + half, bottom);
  AddRound(body, cx, bottom, half);
  Paint(canvas, body, [=](int x, int y) -> uint8_t {
    const double u = double(x - cx) / half;  // -1 at the lit side, 1 at the dark side
    const int course = (y - top) / CourseHeight;
    const bool joint =
        (y - top) % CourseHeight == CourseHeight - 1 || (x - cx + half + course * 4) % 8 == 7;
    if (u < -0.45) return joint ? LightGrey : White;
    if (u < -0.3) return joint ? DarkGrey : (!Checker(x, y) ? White : LightGrey);
    if (u < 0.3) return joint ? DarkGrey : LightGrey;
    if (u < 0.45) return joint ? Black : (!Checker(x, y) ? LightGrey : DarkGrey);
    return joint ? Black : DarkGrey;
  });
  Outline(canvas, body, Black);
  // Its ring of merlons.
  Mask merlons;
  for (int x = cx - half; x <= cx + half - 2; x += 6) AddRect(merlons, x, top - 5, x + 3, top);
  AddRect(merlons, cx - half - 1, top - 1, cx + half + 1, top + 1);
  Paint(canvas, merlons, [=](int x, int) -> uint8_t { return x < cx ? White : DarkGrey; });
  Outline(canvas, merlons, Black);
  // The cone of the roof: bright tiles on the lit side, dark on the other.
  Mask roof;
  AddPolygon(roof,
             {{cx - half - 4, top - 5}, {cx, top - 5 - roofHeight}, {cx + half + 5, top - 5}});
  Paint(canvas, roof, [=](int x, int y) -> uint8_t {
    const int row = (y - (top - 5 - roofHeight)) / 4;
    const bool seam = (y - (top - 5 - roofHeight)) % 4 == 3;
    if (x < cx - 2) return seam ? Red : LightRed;
    if (x < cx + 2) return seam ? Red : (((x + y + row) & 1) == 0 ? LightRed : Red);
    return seam ? Black : Red;
  });
  Outline(canvas, roof, Black);
  // A pennant on the tip.
  const int tip = top - 5 - roofHeight;
  DrawLine(canvas, cx, tip, cx, tip - 12, Black);
  Mask pennant;
  AddPolygon(pennant, {{cx + 1, tip - 12}, {cx + 14, tip - 9}, {cx + 1, tip - 6}});
  Paint(canvas, pennant, [](int, int y) -> uint8_t { return y % 3 == 0 ? Brown : Yellow; });
  Outline(canvas, pennant, Black);
}

// A window aglow: a warm halo on the stone, a yellow pane with a white-hot middle.
void DrawWindow(Canvas& canvas, int x, int y, int width, int height) {
  Mask halo;
  AddRect(halo, x - 2, y - 2, x + width + 1, y + height + 1);
  Paint(canvas, halo, [&canvas](int px, int py) -> uint8_t {
    const uint8_t under = canvas.At(px, py);
    if (Checker(px, py) || under == Black) return under;
    return under == DarkGrey ? Brown : Yellow;
  });
  Mask pane;
  AddRect(pane, x, y + 1, x + width - 1, y + height - 1);
  AddRect(pane, x + 1, y, x + width - 2, y);
  Paint(canvas, pane, [=](int px, int py) -> uint8_t {
    return py > y + height / 3 && px > x && px < x + width - 1 ? White : Yellow;
  });
  Outline(canvas, pane, Black);
  if (width >= 5)
    FillRect(canvas, x + width / 2, y + 1, x + width / 2, y + height - 1, Solid(Brown));
}

}  // namespace

void DrawGuildCastle(Canvas& canvas, int gateX, int ground) {
  // The keep: its front towards the viewer, its right side receding into the dark.
  const Face front{gateX - 44, gateX + 40, ground - 82, ground - 82, ground, ground};
  const Face side{front.Right + 1, front.Right + 66, ground - 82, ground - 92, ground, ground - 12};
  // The tall tower rises from the back of the keep.
  DrawTower(canvas, gateX + 22, 15, ground - 106, ground - 80, 24);
  const Mask sideMask = FaceMask(side);
  PaintStones(canvas, sideMask, side, DarkGrey, DarkGrey, Black, 191);
  Outline(canvas, sideMask, Black);
  DrawBattlements(canvas, side, DarkGrey, LightGrey);
  const Mask frontMask = FaceMask(front);
  PaintStones(canvas, frontMask, front, LightGrey, White, DarkGrey, 192);
  EdgeLight(canvas, frontMask, -1, 0, White);
  Outline(canvas, frontMask, Black);
  DrawBattlements(canvas, front, LightGrey, White);
  // Windows in two rows on the front, narrower ones on the side as it recedes.
  for (int wx : {-25, -12, 14, 27}) DrawWindow(canvas, gateX + wx, ground - 66, 6, 10);
  for (int wx : {-25, 22}) DrawWindow(canvas, gateX + wx, ground - 40, 6, 10);
  for (int i = 0; i < 3; ++i) {
    const int wx = side.Left + 8 + i * 18;
    DrawWindow(canvas, wx, static_cast<int>(side.TopAt(wx)) + 18, 4 - i / 2, 9);
  }
  // The gate: an arch of light with the portcullis drawn up into it.
  Mask gate;
  AddRect(gate, gateX - 11, ground - 30, gateX + 11, ground);
  AddRound(gate, gateX, ground - 30, 11);
  Paint(canvas, gate, [=](int x, int y) -> uint8_t {
    if (y < ground - 32 && (x - gateX + 12) % 5 == 0) return Brown;
    if (y > ground - 12 && std::abs(x - gateX) < 6) return White;
    if (y > ground - 22) return Yellow;
    return !Checker(x, y) ? Yellow : LightRed;
  });
  Outline(canvas, gate, Black);
  Mask arch = gate;
  Grow(arch, 2);
  for (int y = arch.Top; y <= arch.Bottom; ++y) {
    for (int x = arch.Left; x <= arch.Right; ++x) {
      if (arch.Has(x, y) && !gate.Has(x, y) && canvas.At(x, y) != Black && y < ground - 1) {
        canvas.Set(x, y, x < gateX ? White : DarkGrey);
      }
    }
  }
  // The corner towers: the near one at the front's left, the far one at the side's end.
  DrawTower(canvas, side.Right - 2, 12, ground - 106, ground - 12, 26);
  DrawTower(canvas, front.Left - 4, 17, ground - 110, ground + 2, 32);
  for (const auto& [tx, ty] : {std::array{front.Left - 9, ground - 92},
                               {front.Left - 2, ground - 62},
                               {side.Right - 5, ground - 84}}) {
    DrawWindow(canvas, tx, ty, 3, 8);
  }
}
