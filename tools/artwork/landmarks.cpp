// Single sights that give a map its character.
#include "landmarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "noise.h"
#include "terrain.h"

// Paints single landmarks straight onto the canvas, from a volcano and a ship to a gorge and a
// farmstead. Most shapes are built as a Mask from offsets to an anchor point, then filled with an
// ink and edged in black; fine details are set pixel by pixel afterwards. Drawing runs back to
// front, so the order of the calls decides what covers what. The gorge and the crop field take a
// rectangle instead of an anchor, and the gorge also hands its shape back to the caller. Irregular
// details take their variation from hashes and noise over positions or step numbers with given
// seeds.
void DrawVolcano(Canvas& canvas, int x, int y, int halfWidth, int height) {
  const int top = y - height;
  // The crater's half width is rim - 1, so halfWidth has to be at least 8 to leave it a positive
  // radius.
  const int rim = halfWidth / 4;
  Mask cone;
  AddPolygon(cone, {{x - halfWidth, y},
                    {x - halfWidth / 2, y - height / 2},
                    {x - rim, top},
                    {x + rim, top},
                    {x + halfWidth / 2, y - height / 2 - 3},
                    {x + halfWidth, y}});
  Paint(canvas, cone, [=](int px, int py) -> uint8_t {
    // Brightness falls from left to right and gains up to 0.2 towards the foot: the left foot gets
    // 1.2, the right foot -0.8. The centre line stays between 0 and 0.2, so it always falls in the
    // brown middle band.
    const double lit = (x - px) / double(halfWidth) + (py - top) / double(height) * 0.2;
    if (lit > 0.35) return DitherOn(px, py, 8) ? LightGrey : DarkGrey;
    if (lit > -0.1) return Checker(px, py) ? Brown : DarkGrey;
    return Checker(px, py) ? Black : DarkGrey;
  });
  Outline(canvas, cone, Black);
  // The glowing crater and the lava running down the flanks.
  Mask crater;
  AddEllipse(crater, x, top + 1, rim - 1, 2);
  Paint(canvas, crater, Dither(LightRed, Yellow, 8));
  for (int flow : {-1, 1}) {
    int fx = x + flow * 3, fy = top + 2;
    // The streams stop short of the foot: with a height of 60 they take 40 steps from top + 2 and
    // end at y - 18.
    for (int i = 0; i < height * 2 / 3; ++i) {
      // A stream only ever steps sideways away from the centre, so the two, starting six pixels
      // apart, never cross.
      fx += (Hash(i, flow, 7) % 3 == 0) ? flow : 0;
      ++fy;
      canvas.Set(fx, fy, i % 5 == 0 ? Yellow : LightRed);
      canvas.Set(fx + 1, fy, Red);
    }
  }
  for (int puff = 0; puff < 4; ++puff) {
    Mask smoke;
    // Each puff sits 4 pixels further right and 5 higher than the last and is wider, from a radius
    // of 4 up to 7, so the smoke drifts as it rises.
    AddEllipse(smoke, x - 2 + puff * 4, top - 5 - puff * 5, 4 + puff, 3 + puff / 2);
    Paint(canvas, smoke, Dither(DarkGrey, LightGrey, puff < 2 ? 8 : 16));
  }
}

void DrawWindmill(Canvas& canvas, int x, int y) {
  Mask tower;
  AddPolygon(tower, {{x - 8, y}, {x - 5, y - 24}, {x + 5, y - 24}, {x + 8, y}});
  Blob(canvas, tower, TimberFrame(x - 8, y - 24), Black);
  Mask cap;
  AddPolygon(cap, {{x - 7, y - 24}, {x, y - 31}, {x + 7, y - 24}});
  Blob(canvas, cap, Solid(Red), Black);
  Wall(canvas, x - 2, y - 6, x + 2, y, Solid(Brown));
  const int hx = x, hy = y - 24;
  for (int sail = 0; sail < 4; ++sail) {
    // Quarter turns, tilted by half a radian so the sails stand askew. As y grows downwards, sail
    // 0 points to the lower right, with its tip at (hx + 15, hy + 8).
    const double a = 0.5 + sail * 1.5708;
    const int ex = hx + static_cast<int>(std::lround(std::cos(a) * 17));
    const int ey = hy + static_cast<int>(std::lround(std::sin(a) * 17));
    // The cloth spreads to one side of the spar only, towards the larger angle; the same side on
    // every sail makes the mill look as if it turns.
    const int sx = hx + static_cast<int>(std::lround(std::cos(a + 0.25) * 15));
    const int sy = hy + static_cast<int>(std::lround(std::sin(a + 0.25) * 15));
    const int mx = hx + static_cast<int>(std::lround(std::cos(a + 0.3) * 5));
    const int my = hy + static_cast<int>(std::lround(std::sin(a + 0.3) * 5));
    Mask cloth;
    AddPolygon(cloth, {{hx, hy}, {ex, ey}, {sx, sy}, {mx, my}});
    Blob(canvas, cloth, Dither(White, LightGrey, 8), Black);
    // The spar runs along the cloth's edge, so it has to follow the cloth or the black edging
    // would hide it.
    DrawLine(canvas, hx, hy, ex, ey, Brown);
  }
  canvas.Set(hx, hy, Black);
}

void DrawLighthouse(Canvas& canvas, int x, int y) {
  Mask rock;
  AddEllipse(rock, x, y, 12, 4);
  Blob(canvas, rock, Dither(DarkGrey, LightGrey, 8), Black);
  Mask tower;
  AddPolygon(tower, {{x - 6, y - 1}, {x - 4, y - 30}, {x + 4, y - 30}, {x + 6, y - 1}});
  // Bands are counted up from the foot, six rows each: y - 1 to y - 5 are white, y - 6 to y - 11
  // red. Counting from y keeps the pattern fixed to the tower wherever it stands.
  Blob(
      canvas, tower, [y](int, int py) -> uint8_t { return ((y - py) / 6) % 2 ? Red : White; },
      Black);
  Wall(canvas, x - 4, y - 36, x + 4, y - 31, Solid(Yellow));
  DrawLine(canvas, x - 2, y - 36, x - 2, y - 31, Black);
  DrawLine(canvas, x + 2, y - 36, x + 2, y - 31, Black);
  Mask roof;
  AddPolygon(roof, {{x - 6, y - 36}, {x, y - 42}, {x + 6, y - 36}});
  Blob(canvas, roof, Solid(Red), Black);
  // Beams of light over the water.
  for (int i = 8; i < 40; i += 2) {
    canvas.Set(x + i, y - 34 - i / 6, Yellow);
    canvas.Set(x - i, y - 34 - i / 6, Yellow);
  }
}

void DrawShip(Canvas& canvas, int x, int y) {
  Mask hull;
  AddPolygon(hull, {{x - 24, y - 8}, {x + 26, y - 8}, {x + 18, y}, {x - 18, y}});
  Blob(
      canvas, hull,
      [](int, int py) -> uint8_t {
        // The planks follow the canvas row, not the hull, so moving the ship by one row changes
        // which plank comes first.
        if (py % 3 == 0) return Black;
        return py % 3 == 1 ? Yellow : Brown;
      },
      Black);
  // The right mast comes second, so its sail overlaps the left one. Each sail hides the middle of
  // its own mast, leaving the top and foot visible.
  for (int mast : {-8, 8}) {
    DrawLine(canvas, x + mast, y - 9, x + mast, y - 38, Black);
    Mask sail;
    AddPolygon(sail, {{x + mast - 10, y - 34},
                      {x + mast + 10, y - 34},
                      {x + mast + 11, y - 14},
                      {x + mast - 9, y - 14}});
    Blob(canvas, sail, Solid(White), Black);
    DrawLine(canvas, x + mast - 8, y - 24, x + mast + 9, y - 24, Red);
  }
  Mask flag;
  AddPolygon(flag, {{x + 8, y - 38}, {x + 15, y - 36}, {x + 8, y - 34}});
  Blob(canvas, flag, Solid(LightRed), Black);
  // Foam breaks along the waterline in short dashes.
  for (int w = -26; w <= 26; ++w) {
    // The hash is taken once per group of columns, so whole dashes appear or vanish together.
    // Columns 8 to 11 share group 2; if it is kept, 11 stays bare and a dash of three pixels
    // remains.
    if (Hash(w / 4, 0, 41) % 3 != 0 && w % 4 != 3) canvas.Set(x + w, y + 1, White);
  }
}

void DrawSeaSerpent(Canvas& canvas, int x, int y) {
  for (int hump = 0; hump < 3; ++hump) {
    Mask coil;
    AddEllipse(coil, x + hump * 16, y, 6, 5);
    // Everything below the waterline is cut away before the coil is painted, which leaves a
    // flat-bottomed arch.
    for (int py = y + 1; py <= y + 6; ++py) {
      for (int px = x + hump * 16 - 7; px <= x + hump * 16 + 7; ++px) coil.Remove(px, py);
    }
    Blob(canvas, coil, Dither(Green, LightGreen, 8), Black);
    // With humps 16 apart, the splash at +8 falls on the next hump's -8, so the foam joins up
    // between them.
    for (int splash : {-8, -7, 7, 8}) canvas.Set(x + hump * 16 + splash, y + 1, White);
  }
  Mask head;
  AddEllipse(head, x - 12, y - 6, 5, 4);
  // The neck ends at the first coil's left edge, and the head is painted after the coils so that
  // it lies over the join.
  AddStroke(head, x - 10, y - 4, x - 6, y, 4);
  Blob(canvas, head, Dither(Green, LightGreen, 8), Black);
  canvas.Set(x - 14, y - 7, Yellow);
  DrawLine(canvas, x - 18, y - 5, x - 16, y - 5, LightRed);
}

// bridgeX must lie within left to right, because the rim heights are looked up at that column.
void DrawGorge(Canvas& canvas, int left, int top, int right, int bottom, int bridgeX, Mask& gorge) {
  // The rims wander, and the gorge narrows to a crack at its western end.
  const int middle = (top + bottom) / 2;
  std::vector<int> farRim, nearRim;
  Mask shape;
  for (int x = left; x <= right; ++x) {
    // The gorge opens over the first 46 columns. The square root widens it quickly: 12 columns in
    // it already has about half its full width, while at `left` itself both rims meet on `middle`.
    const double open = std::min(1.0, (x - left) / 46.0);
    const int t = middle - static_cast<int>((middle - top + SmoothNoise(x, 1, 13, 11) * 6 - 3) *
                                            std::sqrt(open));
    const int b = middle + static_cast<int>((bottom - middle + SmoothNoise(x, 2, 11, 12) * 6 - 3) *
                                            std::sqrt(open));
    // The rims are kept per column, indexed from `left`, for the wall and the bridge posts below.
    farRim.push_back(t);
    nearRim.push_back(b);
    for (int y = t; y <= b; ++y) shape.Add(x, y);
  }
  // The far wall shows its face: layers of rock lit from above, darkening into the depth; below
  // them the abyss. The near rim hides its own wall and catches the light on its lip.
  for (int x = left; x <= right; ++x) {
    const int t = farRim[x - left], b = nearRim[x - left];
    // At the crack the face is 0 and the layer branch is skipped, which also keeps the division by
    // `face` from meeting zero. A gorge 40 deep has a face of 24, and its checkered darkening
    // starts at depth 11.
    const int face = (b - t) * 3 / 5;
    const int wave = static_cast<int>(SmoothNoise(x, 3, 23, 13) * 4);
    for (int y = t; y <= b; ++y) {
      const int depth = y - t;
      uint8_t colour = Black;
      if (depth < face) {
        const int layer = (depth + wave) % 6;
        const double dark = double(depth) / face;
        colour = layer == 0 ? Black : (layer < 3 ? LightGrey : (layer == 5 ? Brown : DarkGrey));
        if (dark > 0.45 && colour != Black) colour = Checker(x, y) ? DarkGrey : Black;
        if (dark > 0.75) colour = Checker(x, y) && layer != 0 ? DarkGrey : Black;
        if (depth == 0) colour = Black;
      }
      // The bridge's shadow falls down and to the right across the far wall.
      if (depth > 0 && depth < face + 2 && x > bridgeX + 6 && x <= bridgeX + 10 && Checker(x, y)) {
        colour = Black;
      }
      // Set last so the lip wins over the rock, the abyss and the bridge's shadow.
      if (y == b) colour = LightGrey;
      canvas.Set(x, y, colour);
    }
  }
  Outline(canvas, shape, Black);
  // Posts on both rims hold the ropes of the bridge.
  for (int side : {-9, 8}) {
    // Both posts of a rim use its height at bridgeX rather than at their own columns, so they
    // stand level although the rim wanders.
    for (const int rim : {farRim[bridgeX - left] - 1, nearRim[bridgeX - left] + 2}) {
      Mask post;
      AddRect(post, bridgeX + side, rim - 5, bridgeX + side + 1, rim);
      Blob(
          canvas, post,
          [bridgeX, side](int px, int) -> uint8_t { return px == bridgeX + side ? Yellow : Brown; },
          Black);
    }
  }
  // Only the opening itself goes into the caller's mask, not its outline or the posts.
  Join(gorge, shape);
}

void DrawCropField(Canvas& canvas, int left, int top, int right, int bottom, uint32_t seed) {
  // Wheat, cabbages or fresh furrows, within a hedge.
  const int kind = static_cast<int>(seed % 3);
  Mask field;
  AddRect(field, left, top, right, bottom);
  Paint(canvas, field, [kind, seed](int x, int y) -> uint8_t {
    switch (kind) {
      case 0:
        return Farmland(seed)(x, y);
      case 1:
        if (y % 4 == 0) return Brown;
        // Each band of four rows shifts the heads by two columns: rows 1 to 3 have them at 0, 4,
        // 8, rows 5 to 7 at 2, 6, 10.
        return (x + y / 4 * 2) % 4 == 0 ? LightGreen : Green;
      default:
        return y % 3 == 0 ? Black : (Checker(x, y) ? Black : Brown);
    }
  });
  Mask hedge = field;
  Grow(hedge, 2);
  for (int y = hedge.Top; y <= hedge.Bottom; ++y) {
    for (int x = hedge.Left; x <= hedge.Right; ++x) {
      // The hedge lies outside the given rectangle, so callers need to leave room for it around
      // the field.
      if (hedge.Has(x, y) && !field.Has(x, y)) canvas.Set(x, y, DitherOn(x, y, 8) ? Black : Green);
    }
  }
}

namespace {

// (x, y) is the middle of the wool's lowest row; the feet stand one row below, and the head sits
// just beyond the wool's side.
void DrawSheep(Canvas& canvas, int x, int y, bool facingLeft) {
  Mask wool;
  AddEllipse(wool, x, y - 2, 3, 2);
  Blob(
      canvas, wool, [x](int px, int) -> uint8_t { return px <= x ? White : LightGrey; }, Black);
  const int head = facingLeft ? x - 4 : x + 4;
  canvas.Set(head, y - 3, Black);
  canvas.Set(head, y - 2, Black);
  canvas.Set(x - 2, y + 1, Black);
  canvas.Set(x + 2, y + 1, Black);
}

}  // namespace

Reach CottageReach() { return {18, 30, 16, 2}; }

// A whitewashed timber cottage under a red roof, or a grey-roofed one, with smoke from its
// chimney; (x, y) is the foot of its door.
void DrawCottage(Canvas& canvas, int x, int y, bool redRoof) {
  // The chimney goes first so that the roof's slope covers its foot.
  Wall(canvas, x + 4, y - 24, x + 6, y - 16, Solid(DarkGrey));
  for (int puff = 0; puff < 3; ++puff) {
    FillEllipse(canvas, x + 6 + puff * 2, y - 28 - puff * 4, 2 + puff / 2, 1 + puff / 2,
                Solid(LightGrey));
  }
  Wall(canvas, x - 14, y - 12, x + 10, y, TimberFrame(x - 14, y - 12));
  Mask roof;
  AddPolygon(roof, {{x - 17, y - 11}, {x - 2, y - 22}, {x + 13, y - 11}});
  Blob(canvas, roof, redRoof ? Tiles(LightRed, Red) : Tiles(LightGrey, DarkGrey), Black);
  Wall(canvas, x - 3, y - 7, x + 1, y, Planks(Brown, Black));
  Wall(canvas, x - 11, y - 9, x - 8, y - 6, Solid(Yellow));
}

// The last two figures leave room for the paddock, whose shaded rails reach x + 59 and y + 21.
Reach FarmsteadReach() { return {44, 34, 62, 22}; }

void DrawFarmstead(Canvas& canvas, int x, int y) {
  DrawCottage(canvas, x, y, true);
  // The barn beside it, and a stack of hay.
  Wall(canvas, x + 16, y - 14, x + 40, y, Planks(Brown, Red));
  Mask barnRoof;
  AddPolygon(barnRoof, {{x + 13, y - 13}, {x + 28, y - 24}, {x + 43, y - 13}});
  Blob(canvas, barnRoof, Tiles(DarkGrey, Black), Black);
  Wall(canvas, x + 24, y - 9, x + 32, y, Solid(Black));
  Mask hay;
  AddEllipse(hay, x - 26, y - 5, 6, 5);
  for (int py = y + 1; py <= y + 6; ++py) {
    for (int px = x - 33; px <= x - 19; ++px) hay.Remove(px, py);
  }
  Blob(
      canvas, hay, [x](int px, int) -> uint8_t { return px < x - 27 ? Yellow : Brown; }, Black);
  // A paddock of sheep behind a fence of rails.
  const int left = x + 2, top = y + 6, right = x + 58, bottom = y + 20;
  for (int px = left; px <= right; ++px) {
    for (int rail : {top, bottom}) {
      canvas.Set(px, rail, Brown);
      canvas.Set(px, rail + 1, Black);
    }
  }
  for (int py = top; py <= bottom; ++py) {
    for (int px : {left, right}) {
      canvas.Set(px, py, Brown);
      canvas.Set(px + 1, py, Black);
    }
  }
  // Posts stand at x + 10, x + 18 and so on to x + 50; the end is left out because the side rail
  // already stands at x + 58.
  for (int post = left + 8; post < right; post += 8) {
    for (int rail : {top, bottom}) {
      canvas.Set(post, rail - 2, Brown);
      canvas.Set(post, rail - 1, Brown);
      canvas.Set(post + 1, rail - 1, Black);
    }
  }
  // Each entry holds the offset from the cottage door, not from the paddock, then 1 for facing
  // left. The first sheep stands at (x + 12, y + 15) with its head at x + 8; new ones must keep
  // within the rails.
  constexpr int Flock[][3] = {{12, 15, 1}, {24, 12, 0}, {31, 17, 1}, {45, 13, 0}};
  for (const auto& sheep : Flock) DrawSheep(canvas, x + sheep[0], y + sheep[1], sheep[2] != 0);
}
