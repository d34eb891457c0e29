// Tests of the passages between maps, the long steps, the ferry crossing and the toll table.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/walk_directions.h"
#include "support/board_test_helpers.h"

namespace {

using board_test::FieldBeside;
using board_test::Opposite;

using MapField = std::pair<int, int>;

// A field is included when it has at least one bit of the flag, whatever else it carries, so the
// toll field with the long step appears under both. The set is sorted by map and then by field, an
// order that the toll table test relies on.
std::set<MapField> FieldsWith(uint16_t flag) {
  std::set<MapField> fields;
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      if (Boards[map][field].Flags & flag) fields.insert({map, field});
    }
  }
  return fields;
}

// Each passage names its target twice, by field number and by position. Should the two drift
// apart, the hero would be put on another spot than the field the table names.
TEST(MapEdges, TheTargetPositionIsThatOfTheTargetField) {
  for (const MapEdgeRecord& edge : MapEdges) {
    SCOPED_TRACE(testing::Message()
                 << "map " << int{edge.FromMap} << " field " << int{edge.EdgeField});
    EXPECT_EQ(Boards[edge.ToMap][edge.TargetField].X, edge.TargetX);
    EXPECT_EQ(Boards[edge.ToMap][edge.TargetField].Y, edge.TargetY);
  }
}

TEST(MapEdges, EachEdgeFieldIsEnteredByAStepInItsDirection) {
  for (const MapEdgeRecord& edge : MapEdges) {
    SCOPED_TRACE(testing::Message()
                 << "map " << int{edge.FromMap} << " field " << int{edge.EdgeField});
    // The field before the edge is found by looking backwards: for an edge left to the right, it
    // is the field to the left, and it needs ExitRight to let the hero onto the edge.
    const uint8_t back = Opposite(edge.Direction);
    const int before = FieldBeside(edge.FromMap, edge.EdgeField, back);
    // Asserted, because 0 would make the next line read the empty entry instead of a field.
    ASSERT_NE(before, 0);
    EXPECT_NE(Boards[edge.FromMap][before].Exits & edge.Direction, 0);
  }
}

TEST(MapEdges, EveryPassageHasItsWayBack) {
  for (const MapEdgeRecord& edge : MapEdges) {
    SCOPED_TRACE(testing::Message()
                 << "map " << int{edge.FromMap} << " field " << int{edge.EdgeField});
    const uint8_t back = Opposite(edge.Direction);
    // After a passage to the right the hero stands one step inside the next map, so the field to
    // the left of his target must be the edge field that leads back.
    const int returnEdge = FieldBeside(edge.ToMap, edge.TargetField, back);
    int matches = 0;
    for (const MapEdgeRecord& other : MapEdges) {
      if (other.FromMap == edge.ToMap && other.EdgeField == returnEdge && other.Direction == back &&
          other.ToMap == edge.FromMap) {
        ++matches;
        // The return trip is checked the same way: it must end beside the original edge field, so
        // that one step in the first direction reaches that edge again.
        EXPECT_EQ(FieldBeside(edge.FromMap, other.TargetField, edge.Direction), edge.EdgeField);
      }
    }
    // No match means a passage without return, two mean a doubled row in the table.
    EXPECT_EQ(matches, 1);
  }
}

TEST(MapEdges, EveryEdgeFieldLeadsSomewhere) {
  std::set<MapField> passages;
  for (const MapEdgeRecord& edge : MapEdges) passages.insert({edge.FromMap, edge.EdgeField});
  // Regions count from 1, so entry 0 of the table is passed over.
  for (int region = 1; region < static_cast<int>(SubMaps.size()); ++region) {
    passages.insert({SubMaps[region].SubMap, SubMaps[region].ExitField});
  }
  // A set drops duplicates, so its size reaches the rows of MapEdges plus the five sub-map exits
  // only if no edge field is listed twice.
  EXPECT_EQ(passages.size(), MapEdges.size() + 5);
  // The flags on the board and the tables must name the same fields: a flag without a passage
  // fails, as does a passage without its flag.
  EXPECT_EQ(FieldsWith(MapEdge), passages);
}

TEST(SubMaps, ArrivalAndBackFieldsLieWhereTheTableSays) {
  struct Case {
    int Region, ArrivalX, ArrivalY, BackX, BackY;
  };
  // The arrival spot is alike in all five but for region 2, which lies one pixel lower at 259.
  const Case cases[] = {
      {1, 376, 258, 485, 147}, {2, 376, 259, 468, 225}, {3, 376, 258, 402, 82},
      {4, 376, 258, 469, 226}, {5, 376, 258, 147, 104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "region " << c.Region);
    const SubMapRecord& subMap = SubMaps[c.Region];
    EXPECT_EQ(subMap.Region, c.Region);
    EXPECT_EQ(Boards[subMap.SubMap][subMap.ArrivalField].X, c.ArrivalX);
    EXPECT_EQ(Boards[subMap.SubMap][subMap.ArrivalField].Y, c.ArrivalY);
    EXPECT_EQ(Boards[subMap.MainMap][subMap.BackField].X, c.BackX);
    EXPECT_EQ(Boards[subMap.MainMap][subMap.BackField].Y, c.BackY);
  }
}

TEST(SubMaps, EachMainMapButTheThirdLeadsIntoTheSubMapOfItsRegion) {
  std::set<MapField> entrances;
  std::set<int> mainMaps;
  for (int region = 1; region < static_cast<int>(SubMaps.size()); ++region) {
    const SubMapRecord& subMap = SubMaps[region];
    SCOPED_TRACE(testing::Message() << "region " << region);
    // The sub-map's number follows from the region, so region 1 has the first map after the main
    // maps.
    EXPECT_EQ(subMap.SubMap, region + MainMapCount);
    entrances.insert({subMap.MainMap, subMap.EntranceField});
    mainMaps.insert(subMap.MainMap);
    // Leaving the sub-map at its bottom puts the hero beside the entrance he came in by.
    bool besideEntrance = false;
    for (const WalkDirection& step : WalkDirections) {
      // One matching direction is enough; the entrance may be approached from any side.
      besideEntrance |=
          FieldBeside(subMap.MainMap, subMap.EntranceField, step.Exit) == subMap.BackField;
    }
    EXPECT_TRUE(besideEntrance);
    // The exit lies directly below the arrival field, so a hero who has just come in can leave
    // with one step down and another off the map.
    EXPECT_EQ(FieldBeside(subMap.SubMap, subMap.ExitField, ExitUp), subMap.ArrivalField);
    EXPECT_NE(Boards[subMap.SubMap][subMap.ExitField].Exits & ExitDown, 0);
  }
  EXPECT_EQ(mainMaps, (std::set<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(FieldsWith(SubMapEntrance), entrances);
}

// The nearest field of the map straight ahead of `field` in the direction of `exit`, or 0.
int NextFieldAhead(int map, int field, uint8_t exit) {
  const FieldRecord& from = Boards[map][field];
  const bool sideways = exit == ExitLeft || exit == ExitRight;
  // The sign turns the distance positive in the direction of travel. Going up from Y 170 to Y 148
  // gives -1 * (148 - 170) = 22, while a field at Y 192 gives -22 and counts as behind.
  const int sign = (exit == ExitLeft || exit == ExitUp) ? -1 : 1;
  int nearest = 0;
  int nearestDistance = 0;
  for (int other = 1; other <= FieldCount(map); ++other) {
    const FieldRecord& to = Boards[map][other];
    const int across = sideways ? to.Y - from.Y : to.X - from.X;
    const int ahead = sign * (sideways ? to.X - from.X : to.Y - from.Y);
    // Up to 7 pixels to either side still count as straight ahead, since some fields lie slightly
    // off the grid. Requiring a positive distance also rules out the starting field itself, whose
    // distance is 0.
    if (across < -7 || across > 7 || ahead <= 0) continue;
    // While nearest is 0 no distance has been recorded yet, so the first candidate is taken
    // whatever its distance.
    if (nearest == 0 || ahead < nearestDistance) nearest = other, nearestDistance = ahead;
  }
  return nearest;
}

TEST(LongSteps, TakingTheTargetCoordinateLandsOnTheNextFieldAhead) {
  std::set<MapField> fields;
  for (const LongStepRecord& step : LongSteps) {
    SCOPED_TRACE(testing::Message() << "map " << int{step.Map} << " field " << int{step.Field}
                                    << " exit " << int{step.Direction});
    fields.insert({step.Map, step.Field});
    const FieldRecord& from = Boards[step.Map][step.Field];
    const FieldRecord& target = Boards[step.Map][step.TargetField];
    const bool sideways = step.Direction == ExitLeft || step.Direction == ExitRight;
    EXPECT_NE(from.Exits & step.Direction, 0);
    EXPECT_EQ(NextFieldAhead(step.Map, step.Field, step.Direction), step.TargetField);
    // A long step replaces only the coordinate along its direction: sideways the hero takes the
    // target's X and keeps his own Y. The lookup shows that this mixed position still belongs to
    // the target field.
    EXPECT_EQ(FieldAt(step.Map, sideways ? target.X : from.X, sideways ? from.Y : target.Y),
              step.TargetField);
  }
  // The table holds two rows for every field with a long step on average, so a row dropped or
  // added without its partner shows up here.
  EXPECT_EQ(fields.size() * 2, LongSteps.size());
  EXPECT_EQ(FieldsWith(LongStep), fields);
}

TEST(Crossings, EachSideLandsInFrontOfTheOther) {
  EXPECT_EQ(FieldsWith(Crossing), (std::set<MapField>{{1, 15}, {5, 57}}));
  for (int side = 0; side < 2; ++side) {
    const CrossingRecord& here = Crossings[side];
    // There are just two sides, so 1 - side turns 0 into 1 and 1 into 0, and each is checked
    // against the other.
    const CrossingRecord& there = Crossings[1 - side];
    SCOPED_TRACE(testing::Message() << "map " << int{here.Map});
    EXPECT_EQ(here.ArrivalMapElsewhere, there.Map);
    EXPECT_EQ(here.ArrivalFieldElsewhere, there.FieldInFront);
    // A refused crossing sets only X, so the field in front shares the crossing field's Y.
    const FieldRecord& crossing = Boards[here.Map][here.Field];
    EXPECT_EQ(FieldAt(here.Map, Boards[here.Map][here.FieldInFront].X, crossing.Y),
              here.FieldInFront);
    // The crossing field's exits serve directly as the direction, as on field 15 of map 1, where
    // ExitLeft is the only one; the field next to it must exist so that the hero can walk away.
    EXPECT_NE(FieldBeside(here.Map, here.Field, crossing.Exits), 0);
  }
}

// Other suites may have played with the toll table; each test starts and ends on a fresh one.
class TollTable : public testing::Test {
 protected:
  void SetUp() override { ResetTollFields(); }
  void TearDown() override { ResetTollFields(); }
};

TEST_F(TollTable, HoldsEachTollFieldOfTheBoardOnceInBoardOrderUnguardedAndUnowned) {
  std::vector<MapField> table;
  // Toll fields are numbered from 1 to TollFieldCount, both ends included.
  for (int k = 1; k <= TollFieldCount; ++k) {
    SCOPED_TRACE(testing::Message() << "toll field " << k);
    table.emplace_back(TollFields[k].Map, TollFields[k].Field);
    EXPECT_EQ(TollFields[k].GuardLevel, 0);
    EXPECT_EQ(TollFields[k].Owner, 0);
  }
  const std::set<MapField> onTheBoard = FieldsWith(Toll);
  // The comparison uses vectors, because sets would hide a doubled row or a wrong order. The
  // board's side comes out of a set and is therefore sorted by map and field.
  EXPECT_EQ(table, std::vector<MapField>(onTheBoard.begin(), onTheBoard.end()));
}

TEST_F(TollTable, ResetPutsBackGuardsAndOwnersButKeepsThePlaces) {
  const auto before = TollFields;
  for (int k = 1; k <= TollFieldCount; ++k) {
    TollFields[k].GuardLevel = 4;
    // The owners run 2, 3, 4, 1 and so on, never 0, so a row that the reset passed over cannot
    // look freshly reset.
    TollFields[k].Owner = static_cast<uint8_t>(1 + k % 4);
  }
  ResetTollFields();
  for (int k = 1; k <= TollFieldCount; ++k) {
    SCOPED_TRACE(testing::Message() << "toll field " << k);
    EXPECT_EQ(TollFields[k].Map, before[k].Map);
    EXPECT_EQ(TollFields[k].Field, before[k].Field);
    EXPECT_EQ(TollFields[k].GuardLevel, 0);
    EXPECT_EQ(TollFields[k].Owner, 0);
  }
}

}  // namespace
