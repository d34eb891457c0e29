// Tests of the field tables: positions, field counts, exits and flags of the eleven maps.
#include "core/board_data.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/find_field.h"
#include "core/walk_directions.h"
#include "support/board_test_helpers.h"

namespace {

using board_test::BitCount;
using board_test::FieldBeside;

using MapField = std::pair<int, int>;

TEST(BoardPositions, DecodedFromThePositionLines) {
  struct Case {
    int Map, Field, X, Y;
  };
  // The odd positions matter most: -6 would come back as 65530 from an unsigned 16-bit coordinate,
  // and 658 would fail if positions were cut off at the screen's edge.
  const Case cases[] = {
      {2, 9, 388, 182},                  // given outright after a run of steps
      {2, 16, 496, 182},                 // one step from an earlier field
      {2, 23, 415, 160},                 // one step up from an earlier field
      {2, 22, 658, 182},                 // beyond the right border of the screen
      {4, 1, 132, -6},                   // above the top of the screen
      {StartMap, StartField, 361, 116},  // one step below the adventurers' guild
      {3, 6, 143, 232},                  // given outright, a pixel off the grid
      {8, 40, 483, 192},                 // given outright, a pixel off the grid
      {11, 59, 160, 258},                // the last field of a full map
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.Map << " field " << c.Field);
    EXPECT_EQ(Boards[c.Map][c.Field].X, c.X);
    EXPECT_EQ(Boards[c.Map][c.Field].Y, c.Y);
  }
}

TEST(BoardPositions, MapOneInFull) {
  // The rows trace one unbranched path on a grid of 27 pixels across and 22 down: ExitRight leads
  // from field 5 at (147, 170) to field 6 at (174, 170), and ExitUp from there back to field 4 at
  // (147, 148) would be 22 less in Y.
  const FieldRecord expected[] = {
      {147, 82, ExitDown, SubMapEntrance},
      {147, 104, ExitUp | ExitDown, 0},
      {147, 126, ExitUp | ExitDown, 0},
      {147, 148, ExitUp | ExitDown, MonstersC},
      {147, 170, ExitRight | ExitUp, 0},
      {174, 170, ExitLeft | ExitRight, 0},
      {201, 170, ExitLeft | ExitUp, 0},
      {201, 148, ExitUp | ExitDown, 0},
      {201, 126, ExitRight | ExitDown, MonstersA},
      {228, 126, ExitLeft | ExitUp, 0},
      {228, 104, ExitUp | ExitDown, 0},
      {228, 82, ExitUp | ExitDown, MonstersB},
      {228, 60, ExitRight | ExitDown, 0},
      {255, 60, ExitLeft | ExitRight, 0},
      {282, 60, ExitLeft, Crossing},
  };
  // Asserted rather than expected, because the loop below relies on the table and the map both
  // having 15 fields.
  ASSERT_EQ(FieldCount(1), 15);
  for (int field = 1; field <= 15; ++field) {
    SCOPED_TRACE(testing::Message() << "field " << field);
    // Fields are numbered from 1 while the expected rows start at 0, so field 1 is compared with
    // row 0.
    const FieldRecord& want = expected[field - 1];
    const FieldRecord& got = Boards[1][field];
    EXPECT_EQ(got.X, want.X);
    EXPECT_EQ(got.Y, want.Y);
    EXPECT_EQ(got.Exits, want.Exits);
    EXPECT_EQ(got.Flags, want.Flags);
  }
}

TEST(BoardPositions, FieldCountsOfAllMaps) {
  // Map numbers start at 1; the leading 0 only fills the unused place so that counts[map] needs no
  // shift.
  const int counts[MapCount + 1] = {0, 15, 28, 36, 48, 59, 45, 59, 55, 46, 58, 59};
  for (int map = 1; map <= MapCount; ++map) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    EXPECT_EQ(FieldCount(map), counts[map]);
    for (int field = 1; field <= counts[map]; ++field) {
      // A field at (0, 0) would look like one of the empty entries behind the last field, so no
      // counted field may lie there.
      EXPECT_FALSE(Boards[map][field].X == 0 && Boards[map][field].Y == 0) << "field " << field;
    }
  }
}

// FieldCount must answer 0 for picture numbers outside the maps, 12 being the first past the last
// map, instead of counting in a row that is no map's.
TEST(BoardPositions, PicturesWithoutFieldsHaveNoFieldCount) {
  EXPECT_EQ(FieldCount(0), 0);
  EXPECT_EQ(FieldCount(12), 0);
  EXPECT_EQ(FieldCount(21), 0);
}

TEST(BoardPositions, EntriesAfterTheLastFieldAreZeroAndNeverFound) {
  for (int map = 0; map <= MapCount; ++map) {
    // Map 0 is no map, so its whole row has to be empty, entry 0 included; a real map is checked
    // from the entry after its last field up to the end of its row.
    for (int field = (map == 0 ? 0 : FieldCount(map) + 1); field <= FieldsPerMap; ++field) {
      const FieldRecord& record = Boards[map][field];
      EXPECT_TRUE(record.X == 0 && record.Y == 0 && record.Exits == 0 && record.Flags == 0)
          << "map " << map << " field " << field;
    }
    if (map > 0) {
      // Entry 0 stands for "no field": a hero who is on none reads it, and with its flags and
      // exits at zero no event runs and no step is possible.
      EXPECT_EQ(Boards[map][0].Flags | Boards[map][0].Exits | Boards[map][0].X, 0);
      // The empty entries all hold (0, 0), so the lookup must not mistake one of them for a field
      // there.
      EXPECT_EQ(FieldAt(map, 0, 0), 0) << "map " << map;
    }
  }
}

TEST(BoardPositions, NoTwoFieldsOfAMapShareASpot) {
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      // Looking up a field's own position must give back its own number. If two fields shared a
      // spot, the lookup could answer with just one of them, and the other would fail here.
      EXPECT_EQ(FieldAt(map, Boards[map][field].X, Boards[map][field].Y), field)
          << "map " << map << " field " << field;
    }
  }
}

// The three one-way paths: (map, field, exit) that a neighbour's exit points back against.
const struct {
  int Map, Field;
  uint8_t Exit;
} OneWayExits[] = {
    {5, 15, ExitRight},
    {7, 35, ExitUp},
    {7, 58, ExitLeft},
};

// The exit belongs to the field that lacks it: {5, 15, ExitRight} says that field 15 of map 5 has
// a field to its right but no way to it.
bool IsOneWay(int map, int field, uint8_t exit) {
  for (const auto& oneWay : OneWayExits) {
    if (oneWay.Map == map && oneWay.Field == field && oneWay.Exit == exit) return true;
  }
  return false;
}

// The direction has to match too, since a field with a long step may also have ordinary exits.
bool IsLongStep(int map, int field, uint8_t exit) {
  for (const LongStepRecord& step : LongSteps) {
    if (step.Map == map && step.Field == field && step.Direction == exit) return true;
  }
  return false;
}

// The direction in which an edge field is left over the border of its map, or 0.
uint8_t OffMapDirection(int map, int field) {
  // The main maps are left through the passages of MapEdges, each with its own direction. The
  // sub-maps have no direction in their table and are always left downwards, which the second loop
  // supplies.
  for (const MapEdgeRecord& edge : MapEdges) {
    if (edge.FromMap == map && edge.EdgeField == field) return edge.Direction;
  }
  for (const SubMapRecord& subMap : SubMaps) {
    if (subMap.SubMap == map && subMap.ExitField == field) return ExitDown;
  }
  return 0;
}

// For a field that is not on an edge the direction is 0, which equals none of the exit bits, so
// the answer is false.
bool IsOffMapExit(int map, int field, uint8_t exit) { return OffMapDirection(map, field) == exit; }

TEST(BoardExits, NeighboursAreJoinedBothWaysExceptTheOneWayPaths) {
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      for (const WalkDirection& step : WalkDirections) {
        const int neighbour = FieldBeside(map, field, step.Exit);
        // Without a field one step away there is nothing to join; exits into such gaps are the
        // business of the next test.
        if (neighbour == 0) continue;
        SCOPED_TRACE(testing::Message() << "map " << map << " field " << field << " exit "
                                        << int{step.Exit} << " towards " << neighbour);
        // Both sides are truth values: a neighbour requires the exit, unless the pair is listed as
        // one-way, and then the exit must be absent. A listed path that became open both ways
        // therefore fails as well.
        EXPECT_EQ((Boards[map][field].Exits & step.Exit) != 0, !IsOneWay(map, field, step.Exit));
      }
    }
  }
}

TEST(BoardExits, EveryExitLeadsOneStepToAFieldOffTheMapOrAlongALongStep) {
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      const uint8_t exits = Boards[map][field].Exits;
      // The four directions take up the low four bits, so a set high bit would be an exit that no
      // key can choose.
      EXPECT_EQ(exits & 0xF0, 0) << "map " << map << " field " << field;
      for (const WalkDirection& step : WalkDirections) {
        // Long steps cross a gap wider than one step, so FieldBeside finds nothing there and the
        // rule below would wrongly fail.
        if ((exits & step.Exit) == 0 || IsLongStep(map, field, step.Exit)) continue;
        SCOPED_TRACE(testing::Message()
                     << "map " << map << " field " << field << " exit " << int{step.Exit});
        // Comparing two truth values for inequality demands exactly one of them: the exit leads to
        // a neighbour or off the map. Neither would be a dead exit, and both would leave two
        // targets for one step.
        EXPECT_NE(FieldBeside(map, field, step.Exit) != 0, IsOffMapExit(map, field, step.Exit));
      }
    }
  }
}

TEST(BoardExits, EveryEdgeFieldHasItsOffMapExit) {
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      if ((Boards[map][field].Flags & MapEdge) == 0) continue;
      SCOPED_TRACE(testing::Message() << "map " << map << " field " << field);
      const uint8_t direction = OffMapDirection(map, field);
      // Asserted, because with a direction of 0 the next line could not tell a missing exit from a
      // missing table row.
      ASSERT_NE(direction, 0);
      EXPECT_NE(Boards[map][field].Exits & direction, 0);
      EXPECT_EQ(FieldBeside(map, field, direction), 0);
    }
  }
}

TEST(BoardExits, LongStepPairsAreJoinedAcrossTheirGap) {
  struct Case {
    int Map, From, To;
    uint8_t Exit, Back;
  };
  // The second long step runs downwards, so both axes are covered. In each pair the first check
  // proves the gap, and the other two prove that it can be crossed from either side.
  const Case cases[] = {{2, 8, 9, ExitRight, ExitLeft}, {6, 37, 38, ExitDown, ExitUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.Map << " field " << c.From);
    EXPECT_EQ(FieldBeside(c.Map, c.From, c.Exit), 0);
    EXPECT_NE(Boards[c.Map][c.From].Exits & c.Exit, 0);
    EXPECT_NE(Boards[c.Map][c.To].Exits & c.Back, 0);
  }
}

TEST(BoardExits, OnlyTheOneWayFieldsCannotBeEnteredByWalking) {
  std::set<MapField> entered;
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      for (const WalkDirection& step : WalkDirections) {
        if (Boards[map][field].Exits & step.Exit) {
          // FieldBeside gives 0 for long steps and for exits off the map. The pair {map, 0} then
          // lands in the set without effect, because the search below starts at field 1. The
          // target of a long step thus counts as entered only through an ordinary neighbour.
          entered.insert({map, FieldBeside(map, field, step.Exit)});
        }
      }
    }
  }
  std::set<MapField> neverEntered;
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      if (!entered.count({map, field})) neverEntered.insert({map, field});
    }
  }
  // The whole set is compared, so a field newly cut off fails the test just as one of these three
  // becoming reachable does.
  EXPECT_EQ(neverEntered, (std::set<MapField>{{5, 17}, {7, 36}, {7, 59}}));
  for (const auto& oneWay : OneWayExits) {
    // Being out of reach is not being empty: the field behind each one-way path still has exits of
    // its own.
    EXPECT_NE(Boards[oneWay.Map][FieldBeside(oneWay.Map, oneWay.Field, oneWay.Exit)].Exits, 0);
  }
}

TEST(BoardFlags, OnlyTheTollFieldOfTheLongStepCarriesTwoFlags) {
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      const uint16_t flags = Boards[map][field].Flags;
      EXPECT_EQ(flags & 0x0010, 0) << "map " << map << " field " << field;
      if (map == 2 && field == 9) {
        // Field 9 of map 2 is compared for equality, so a third flag there would fail too;
        // everywhere else one flag at most is allowed.
        EXPECT_EQ(flags, Toll | LongStep);
      } else {
        EXPECT_LE(BitCount(flags), 1) << "map " << map << " field " << field;
      }
    }
  }
}

TEST(BoardFlags, EachSubMapHoldsThreeInscriptionsAndTheMainMapsNone) {
  for (int map = 1; map <= MapCount; ++map) {
    int inscriptions = 0;
    int encounters = 0;
    int fights = 0;
    for (int field = 1; field <= FieldCount(map); ++field) {
      const uint16_t flags = Boards[map][field].Flags;
      // The comparison yields 0 or 1, so each sum counts fields and not flag values. A field with
      // any of the three monster flags counts once as a fight.
      inscriptions += (flags & Inscription) != 0;
      encounters += (flags & Encounter) != 0;
      fights += (flags & (MonstersA | MonstersB | MonstersC)) != 0;
    }
    SCOPED_TRACE(testing::Message() << "map " << map);
    // The sub-maps are numbered after the main maps, so the map number alone tells them apart.
    const bool subMap = map > MainMapCount;
    EXPECT_EQ(inscriptions, subMap ? 3 : 0);
    // Encounters must occur in every sub-map and in no main map, and monster fields the other way
    // round; how many there are is left open.
    EXPECT_EQ(encounters > 0, subMap);
    EXPECT_EQ(fights > 0, !subMap);
  }
}

TEST(BoardFlags, EveryPlaceStandsAtTheEndOfADeadEnd) {
  // The toll, crossing and entrance fields are not places in this sense: they have no record in
  // PlaceExits.
  const uint16_t placeFlags = Shop | MageVillage | HorseStable | GuildOrBank | Healer;
  std::set<MapField> places;
  for (int map = 1; map <= MapCount; ++map) {
    for (int field = 1; field <= FieldCount(map); ++field) {
      if (Boards[map][field].Flags & placeFlags) places.insert({map, field});
    }
  }
  std::set<MapField> withExit;
  for (const PlaceExitRecord& place : PlaceExits) {
    SCOPED_TRACE(testing::Message() << "map " << int{place.Map} << " field " << int{place.Field});
    withExit.insert({place.Map, place.Field});
    const uint8_t exits = Boards[place.Map][place.Field].Exits;
    // The exits are passed on as a direction in the next line, which has a meaning only when a
    // single bit is set. That bit is also what makes the place a dead end.
    ASSERT_EQ(BitCount(exits), 1);
    EXPECT_EQ(FieldBeside(place.Map, place.Field, exits), place.FrontField);
  }
  // Equality works in both directions: a place without an exit record fails, and so does a record
  // for a field that carries no place flag.
  EXPECT_EQ(withExit, places);
}

TEST(BoardFlags, AfterAVisitTheHeroStandsInFrontOfThePlace) {
  for (const PlaceExitRecord& place : PlaceExits) {
    // The second stable field is out of every walk's reach; its record is never used.
    if (place.Map == 5 && place.Field == 17) continue;
    SCOPED_TRACE(testing::Message() << "map " << int{place.Map} << " field " << int{place.Field});
    const FieldRecord& here = Boards[place.Map][place.Field];
    const FieldRecord& front = Boards[place.Map][place.FrontField];
    // A record changes one coordinate and keeps the other from the place itself. With SetsX the
    // hero takes the front field's X and his old Y, so the two fields must lie in line for the
    // lookup to find the front field.
    const int x = place.SetsX ? front.X : here.X;
    const int y = place.SetsX ? here.Y : front.Y;
    EXPECT_EQ(FieldAt(place.Map, x, y), place.FrontField);
  }
}

}  // namespace
