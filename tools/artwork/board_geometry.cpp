// Where a map's paths run, read from the board tables.
#include "board_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "core/board_data.h"
#include "core/walk_directions.h"

namespace {

// Turns the board tables into a list of fields and the links between them. GeometryOf copies the
// fields first, then follows each open exit to a long step's target, to a field about one grid
// step away, or off the map. Positions match within this many pixels on each axis, so fields
// slightly off the grid still connect.
constexpr int Tolerance = 7;
// Far enough to leave the screen from any edge field.
constexpr int OffTheMap = 60;

// Returns the first match in field order, or 0, which no field uses as its number.
int FieldNear(int map, int x, int y) {
  for (int field = 1; field <= FieldCount(map); ++field) {
    const FieldRecord& record = Boards[map][field];
    if (std::abs(record.X - x) <= Tolerance && std::abs(record.Y - y) <= Tolerance) return field;
  }
  return 0;
}

int LongStepTarget(int map, int field, uint8_t exit) {
  for (const LongStepRecord& step : LongSteps) {
    if (step.Map == map && step.Field == field && step.Direction == exit) return step.TargetField;
  }
  return 0;
}

// Compares both directions, since a path from 3 to 4 turns up again as an exit of 4.
bool Linked(const std::vector<PathLink>& links, int a, int b) {
  return std::any_of(links.begin(), links.end(), [&](const PathLink& link) {
    return (link.From == a && link.To == b) || (link.From == b && link.To == a);
  });
}

}  // namespace

MapGeometry GeometryOf(int map) {
  MapGeometry geometry{map, {}, {}};
  for (int field = 1; field <= FieldCount(map); ++field) {
    const FieldRecord& record = Boards[map][field];
    geometry.Fields.push_back({field, record.X, record.Y, record.Exits, record.Flags});
  }
  for (const FieldSpot& spot : geometry.Fields) {
    for (const WalkDirection& direction : WalkDirections) {
      if (!(spot.Exits & direction.Exit)) continue;
      const int longTarget =
          spot.Flags & LongStep ? LongStepTarget(map, spot.Number, direction.Exit) : 0;
      // An exit without a long step target falls back to the grid neighbour.
      const int target = longTarget != 0
                             ? longTarget
                             : FieldNear(map, spot.X + direction.Dx, spot.Y + direction.Dy);
      if (target != 0) {
        if (Linked(geometry.Links, spot.Number, target)) continue;
        const FieldRecord& other = Boards[map][target];
        const bool farApart = std::abs(other.X - spot.X) > StepX + Tolerance ||
                              std::abs(other.Y - spot.Y) > StepY + Tolerance;
        geometry.Links.push_back({spot.Number, target, spot.X, spot.Y, other.X, other.Y, farApart});
      } else if (spot.Flags & MapEdge) {
        // Only the sign of the direction counts here; the length comes from OffTheMap, so a right
        // exit at X 600 ends at 660.
        const int dx = direction.Dx == 0 ? 0 : (direction.Dx > 0 ? 1 : -1);
        const int dy = direction.Dy == 0 ? 0 : (direction.Dy > 0 ? 1 : -1);
        geometry.Links.push_back({spot.Number, 0, spot.X, spot.Y, spot.X + dx * OffTheMap,
                                  spot.Y + dy * OffTheMap, false});
      }
    }
  }
  return geometry;
}

// Relies on GeometryOf storing field n at index n - 1; the reference lives only as long as the
// geometry.
const FieldSpot& Spot(const MapGeometry& geometry, int field) { return geometry.Fields[field - 1]; }

std::vector<FieldSpot> FieldsWith(const MapGeometry& geometry, uint16_t flags) {
  std::vector<FieldSpot> found;
  for (const FieldSpot& spot : geometry.Fields) {
    if (spot.Flags & flags) found.push_back(spot);
  }
  return found;
}
