// The places a hero can stand on, found once by a search over every step the board allows.
#include "core/standing_places.h"

#include <algorithm>
#include <set>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/walk_directions.h"

namespace {

constexpr uint16_t PlaceFlags = Shop | MageVillage | HorseStable | GuildOrBank | Healer;

StandingPlace AtField(int map, int field) {
  return {static_cast<uint8_t>(map), Boards[map][field].X, Boards[map][field].Y};
}

// Where a step in `direction` from `from` puts the hero before the events of the field reached;
// nothing when the field has no such way.
bool StepFrom(const StandingPlace& from, const WalkDirection& direction, StandingPlace& to) {
  const int field = FieldAt(from.Map, from.X, from.Y);
  if (field == 0) return false;
  const FieldRecord& record = Boards[from.Map][field];
  to = from;
  if ((record.Flags & LongStep) != 0) {
    for (const LongStepRecord& step : LongSteps) {
      if (step.Map != from.Map || step.Field != field || step.Direction != direction.Exit) continue;
      const FieldRecord& target = Boards[step.Map][step.TargetField];
      if (direction.Dx != 0) {
        to.X = target.X;
      } else {
        to.Y = target.Y;
      }
      return true;
    }
    return false;
  }
  if ((record.Exits & direction.Exit) == 0) return false;
  to.X = static_cast<int16_t>(from.X + direction.Dx);
  to.Y = static_cast<int16_t>(from.Y + direction.Dy);
  return true;
}

void StepOut(int field, StandingPlace& place) {
  for (const PlaceExitRecord& exit : PlaceExits) {
    if (exit.Map != place.Map || exit.Field != field) continue;
    const FieldRecord& front = Boards[exit.Map][exit.FrontField];
    if (exit.SetsX) {
      place.X = front.X;
    } else {
      place.Y = front.Y;
    }
    return;
  }
}

void CrossEdge(int field, const WalkDirection& direction, StandingPlace& place) {
  if (RegionOfMap(place.Map) == 0) {
    for (const MapEdgeRecord& edge : MapEdges) {
      if (edge.EdgeField == field && edge.Direction == direction.Exit) {
        place = AtField(edge.ToMap, edge.TargetField);
        return;
      }
    }
  } else if (direction.Key == KeyDown) {
    const SubMapRecord& subMap = SubMaps[RegionOfMap(place.Map)];
    place = AtField(subMap.MainMap, subMap.BackField);
  }
}

void EnterSubMap(StandingPlace& place) {
  for (size_t region = 1; region < SubMaps.size(); ++region) {
    if (SubMaps[region].MainMap == place.Map) {
      place = AtField(SubMaps[region].SubMap, SubMaps[region].ArrivalField);
      return;
    }
  }
}

// Where the hero stands once the events of the field reached are over. The ferry either takes him
// over or puts him in front of its landing; a toll field that sends him back sends him where he
// came from, which is known already.
std::vector<StandingPlace> AfterEvents(StandingPlace reached, const WalkDirection& direction) {
  const int field = FieldAt(reached.Map, reached.X, reached.Y);
  if (field == 0) return {reached};
  const uint16_t flags = Boards[reached.Map][field].Flags;
  if ((flags & SubMapEntrance) != 0) EnterSubMap(reached);
  if ((flags & PlaceFlags) != 0) StepOut(field, reached);
  if ((flags & MapEdge) != 0) CrossEdge(field, direction, reached);
  if ((flags & Crossing) == 0) return {reached};
  for (const CrossingRecord& crossing : Crossings) {
    if (crossing.Map != reached.Map) continue;
    StandingPlace inFront = reached;
    inFront.X = Boards[crossing.Map][crossing.FieldInFront].X;
    return {inFront, AtField(crossing.ArrivalMapElsewhere, crossing.ArrivalFieldElsewhere)};
  }
  return {reached};
}

std::vector<StandingPlace> SearchBoard() {
  std::set<StandingPlace> found = {AtField(StartMap, StartField)};
  std::vector<StandingPlace> open(found.begin(), found.end());
  while (!open.empty()) {
    const StandingPlace from = open.back();
    open.pop_back();
    for (const WalkDirection& direction : WalkDirections) {
      StandingPlace reached;
      if (!StepFrom(from, direction, reached)) continue;
      for (const StandingPlace& place : AfterEvents(reached, direction)) {
        if (found.insert(place).second) open.push_back(place);
      }
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace

const std::vector<StandingPlace>& StandingPlaces() {
  static const std::vector<StandingPlace> places = SearchBoard();
  return places;
}

bool MayStandAt(int map, int x, int y) {
  if (map < 1 || map > MapCount) return false;
  const StandingPlace place{static_cast<uint8_t>(map), static_cast<int16_t>(x),
                            static_cast<int16_t>(y)};
  return std::binary_search(StandingPlaces().begin(), StandingPlaces().end(), place);
}
