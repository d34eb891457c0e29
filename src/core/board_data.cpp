// The board tables, decoded from the maps' position lines at compile time, and the passages.
#include "core/board_data.h"

#include <initializer_list>
#include <string_view>

#include "core/walk_directions.h"

// Turns short text lines into the field tables of the maps while the program compiles. BuildBoards
// reads each map's line entry by entry, places every field relative to fields already placed, and
// joins fields that lie one grid step apart. The hand-written tables then add what distance alone
// cannot show: long steps, ways off a map and special flags. One-way paths come after the joins,
// because they take away exits that the joins have set. At run time only TollFields changes; the
// rest is constant.
constexpr std::array<LongStepRecord, 12> LongSteps = {{
    {2, 8, ExitLeft, 7},
    {2, 8, ExitRight, 9},
    {2, 9, ExitLeft, 8},
    {2, 9, ExitRight, 10},
    {3, 5, ExitUp, 4},
    {3, 5, ExitDown, 6},
    {3, 11, ExitLeft, 10},
    {3, 11, ExitRight, 12},
    {6, 37, ExitUp, 36},
    {6, 37, ExitDown, 38},
    {6, 38, ExitUp, 37},
    {6, 38, ExitDown, 39},
}};

// Each passage lands one field inside the other map's own edge field, so the hero does not arrive
// on a field that leads straight back. Going right from field 22 of map 2 leads to field 13 of map
// 4, while the way back starts on field 14 and leads to field 21.
constexpr std::array<MapEdgeRecord, 10> MapEdges = {{
    {2, 22, ExitRight, 4, 13, 24, 170},
    {4, 14, ExitLeft, 2, 21, 631, 182},
    {3, 8, ExitDown, 4, 2, 132, 16},
    {4, 1, ExitUp, 3, 7, 143, 254},
    {3, 27, ExitRight, 5, 10, 26, 169},
    {5, 11, ExitLeft, 3, 26, 626, 169},
    {4, 48, ExitRight, 6, 12, 36, 82},
    {6, 13, ExitLeft, 4, 47, 618, 82},
    {5, 59, ExitDown, 6, 28, 360, 16},
    {6, 29, ExitUp, 5, 58, 350, 257},
}};

// The arrival field lies directly above the exit field, so one step down and another over the
// border lead out again. In Region 1 the hero enters map 7 on field 20 and leaves it from field
// 19, back to field 33 of map 5, next to the entrance 34.
constexpr std::array<SubMapRecord, 6> SubMaps = {{
    {},
    {5, 34, 1, 7, 20, 19, 33},
    {6, 45, 2, 8, 2, 1, 44},
    {4, 35, 3, 9, 2, 1, 34},
    {2, 15, 4, 10, 2, 1, 14},
    {1, 1, 5, 11, 2, 1, 2},
}};

// The two rows mirror each other: the arrival field of one is the field in front in the other, 56
// on map 5 and 14 on map 1. BuildBoards does not read this table, so const is enough here, while
// the three tables above must be constexpr for use at compile time.
const std::array<CrossingRecord, 2> Crossings = {{
    {1, 15, 5, 56, 14},
    {5, 57, 1, 14, 56},
}};

const std::array<PlaceExitRecord, 9> PlaceExits = {{
    {2, 1, 2, true},     // mage village
    {2, 28, 27, false},  // adventurers' guild
    {3, 1, 2, false},    // weaponsmith
    {3, 36, 35, false},  // healer
    {4, 20, 19, false},  // armour dealer
    {5, 1, 2, false},    // bank
    {5, 16, 15, false},  // horse stable
    {5, 17, 15, false},  // horse stable that no walk reaches
    {6, 1, 2, false},    // healer
}};

namespace {

// One line per map: the fields 1, 2, 3, ... in order. "x,y" is a position; L, R, U or D is one
// grid step from the field before; a number with a letter is one grid step from that field.
constexpr std::array<std::string_view, MapCount + 1> PositionLines = {
    "",
    "147,82 D D D D R R U U R U U U R R",
    "69,182 R R R R R R R 388,182 R R R D D D 12R R R R R R R 10U U L L U U",
    "143,125 D D D 143,211 143,232 D D 3R R R 248,169 R R R R R R R R R R R R R R R 438,191 D D D "
    "R "
    "R R U U",
    "132,-6 D D D D D D D D L L L L L 11D D D R R U 9R R R R R R R R R R U U U U U 30R R R R R U U "
    "U U R R R R",
    "134,235 D L L L L U U U U L 10R R U U U 15R 13R R R R R R R R R R R R R R R U U 32R R R D D D "
    "L L L L L L L L U U 37U U U U U U R 48D D",
    "117,170 D D L L L U U U U U U L 12R R R R R R R R R R R R U U U U 25R R R R R R R D 549,159 D "
    "D D L L L U",
    "619,60 D L D D D D L L L L L L D D L L D 376,280 U 17L L L L D L L L L L L L L U U U 24U U U "
    "U "
    "U U R R R R U U L L L L L L L L D L L",
    "376,280 376,259 376,236 L L L U U L L L L D L L L U U U U U U L L U 8R R U U U R R U U U 27R "
    "R R R 483,192 R D D R R U 592,214 U U U U U U U U",
    "376,280 U U U R R R R R R R R U U R U 4U U U U R R U R R R U U 18L L L L L L U U U L L L L L "
    "L "
    "U U U",
    "376,280 U U L L L U U U R R R R D R R R D R R U R U U U L L L U U R R 8L L L L U U U U U R R "
    "R "
    "R U R U R R D 39L L L D D D L",
    "376,280 U U U U R R R R U U R R R U R U 6U U L L U L L U U R U R R U 4L L L U U L L L U U L L "
    "U "
    "U L L D D D R D D D L D D R R",
};

// One row gives one flag to several fields of one map.
struct SpecialFields {
  uint8_t Map;
  uint16_t Flag;
  std::initializer_list<uint8_t> Fields;
};

// Flags are combined with OR, so a field may stand in several rows: field 9 of map 2 is both Toll
// and LongStep, 0x0008 | 0x0080 = 0x0088. Toll rows must name the same fields as TollFieldStart,
// LongStep rows those of LongSteps, and MapEdge rows those of MapEdges on main maps or the exit
// fields of SubMaps on sub-maps.
constexpr SpecialFields SpecialFieldTable[] = {
    {1, MonstersA, {9}},
    {1, MonstersB, {12}},
    {1, MonstersC, {4}},
    {1, SubMapEntrance, {1}},
    {1, Crossing, {15}},
    {2, MonstersA, {4, 17}},
    {2, MonstersB, {20, 23}},
    {2, MonstersC, {7, 25}},
    {2, Toll, {9, 13}},
    {2, SubMapEntrance, {15}},
    {2, LongStep, {8, 9}},
    {2, MageVillage, {1}},
    {2, GuildOrBank, {28}},
    {2, MapEdge, {22}},
    {3, MonstersA, {9, 25, 30}},
    {3, MonstersB, {16, 33}},
    {3, MonstersC, {6, 13, 21}},
    {3, Toll, {28}},
    {3, Shop, {1}},
    {3, LongStep, {5, 11}},
    {3, Healer, {36}},
    {3, MapEdge, {8, 27}},
    {4, MonstersA, {7, 17, 24, 42}},
    {4, MonstersB, {4, 12, 33, 39}},
    {4, MonstersC, {9, 29, 45}},
    {4, Toll, {15, 31}},
    {4, SubMapEntrance, {35}},
    {4, Shop, {20}},
    {4, MapEdge, {1, 14, 48}},
    {5, MonstersA, {4, 21, 31, 37}},
    {5, MonstersB, {8, 52}},
    {5, MonstersC, {18, 25, 43, 55}},
    {5, Toll, {14, 28, 47}},
    {5, SubMapEntrance, {34}},
    {5, HorseStable, {16, 17}},
    {5, GuildOrBank, {1}},
    {5, Crossing, {57}},
    {5, MapEdge, {11, 59}},
    {6, MonstersA, {9, 23, 42}},
    {6, MonstersB, {5, 11, 19, 25, 39}},
    {6, MonstersC, {15, 27, 32}},
    {6, Toll, {36}},
    {6, SubMapEntrance, {45}},
    {6, LongStep, {37, 38}},
    {6, Healer, {1}},
    {6, MapEdge, {13, 29}},
    {7, Encounter, {3,  4,  5,  7,  10, 12, 15, 17, 23, 25, 29,
                    32, 33, 37, 40, 43, 44, 48, 50, 53, 55, 57}},
    {7, MapEdge, {19}},
    {7, Inscription, {1, 35, 58}},
    {8, Encounter, {4, 7, 8, 10, 12, 13, 17, 20, 22, 27, 31, 32, 33, 36, 39, 42, 46, 47, 50, 53}},
    {8, MapEdge, {1}},
    {8, Inscription, {25, 35, 55}},
    {9, Encounter, {3, 4, 7, 9, 13, 14, 18, 21, 23, 25, 26, 31, 36, 37, 38, 41, 42, 43, 45}},
    {9, MapEdge, {1}},
    {9, Inscription, {16, 28, 46}},
    {10, Encounter, {4, 8, 13, 15, 19, 23, 26, 27, 30, 34, 35, 39, 42, 44, 48, 49, 54, 57}},
    {10, MapEdge, {1}},
    {10, Inscription, {32, 51, 58}},
    {11, Encounter, {3,  4,  6,  9,  10, 11, 14, 15, 20, 23, 27,
                     28, 29, 34, 38, 39, 42, 46, 50, 53, 55, 58}},
    {11, MapEdge, {1}},
    {11, Inscription, {17, 31, 59}},
};

// Three one-way paths: these fields cannot step back onto the neighbour that leads to them.
struct MissingExit {
  uint8_t Map, Field, Exit;
};
// Only the named side loses its exit. Field 17 of map 5 is placed by "15R" and keeps its step left
// onto field 15, but field 15 can no longer step right onto it.
constexpr MissingExit MissingBackExits[] = {
    {5, 15, ExitRight},
    {7, 35, ExitUp},
    {7, 58, ExitLeft},
};

// The argument's type picks the overload: a uint8_t is looked up as an exit bit, a char as a
// letter.
consteval const WalkDirection& DirectionOf(uint8_t exit) {
  for (const WalkDirection& direction : WalkDirections) {
    if (direction.Exit == exit) return direction;
  }
  throw "not an exit bit";  // reached only by a bad table, which then fails to compile
}

consteval const WalkDirection& DirectionOf(char letter) {
  for (const WalkDirection& direction : WalkDirections) {
    if (direction.Letter == letter) return direction;
  }
  throw "not a direction letter";
}

using MapFields = std::array<FieldRecord, FieldsPerMap + 1>;

// Splits a position line at its blanks.
struct EntryReader {
  std::string_view Rest;

  // Each entry is a view into the line, without a copy. Where a line is split over several string
  // literals, the blank at the end of a literal keeps two entries apart: "D" and "L" run together
  // would count as one field, read as D, and shift the number of every later field.
  consteval bool Next(std::string_view& entry) {
    while (!Rest.empty() && Rest.front() == ' ') Rest.remove_prefix(1);
    if (Rest.empty()) return false;
    const size_t end = Rest.find(' ');
    entry = Rest.substr(0, end);
    // The last entry has no blank after it, so find gives npos; substr accepts that, but
    // remove_prefix must not go past the end.
    Rest.remove_prefix(end == std::string_view::npos ? Rest.size() : end);
    return true;
  }
};

consteval bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Eats the digits it reads, so the caller finds the text at the next character: "12R" gives 12 and
// leaves "R".
consteval int16_t ReadNumber(std::string_view& text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  int value = 0;
  while (!text.empty() && IsDigit(text.front())) {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
  }
  return static_cast<int16_t>(negative ? -value : value);
}

// Decodes the entry of field `number`; all fields before it are already decoded.
consteval FieldRecord DecodeEntry(std::string_view entry, const MapFields& fields, int number) {
  FieldRecord field;
  // A comma marks a position. The first entry of a line must be one, since a bare letter there
  // would step from the unused field 0.
  if (entry.find(',') != std::string_view::npos) {
    field.X = ReadNumber(entry);
    entry.remove_prefix(1);
    field.Y = ReadNumber(entry);
    return field;
  }
  // Reading the number also removes it, so this must come before the letter is looked up. In map
  // 2, "12R" as entry 16 starts from field 12, while the plain "R" after it starts from field 16.
  const int from = IsDigit(entry.front()) ? ReadNumber(entry) : number - 1;
  const WalkDirection& direction = DirectionOf(entry.front());
  field.X = static_cast<int16_t>(fields[from].X + direction.Dx);
  field.Y = static_cast<int16_t>(fields[from].Y + direction.Dy);
  return field;
}

consteval std::array<int, MapCount + 1> CountFields() {
  std::array<int, MapCount + 1> counts{};
  for (int map = 1; map <= MapCount; ++map) {
    EntryReader reader{PositionLines[map]};
    std::string_view entry;
    while (reader.Next(entry)) ++counts[map];
  }
  return counts;
}

consteval int Distance(int a, int b) { return a > b ? a - b : b - a; }

// The limit is inclusive: 7 pixels off still counts, 8 does not. It absorbs fields placed by
// position slightly off the grid.
consteval bool LiesAt(const FieldRecord& field, int x, int y) {
  return Distance(field.X, x) <= FieldTolerance && Distance(field.Y, y) <= FieldTolerance;
}

// Sets the exit on both fields, so every joined path can be walked both ways until an exit is
// removed.
consteval void Join(MapFields& fields, int from, int to, uint8_t exit) {
  fields[from].Exits |= exit;
  fields[to].Exits |= DirectionOf(exit).Back;
}

// The exit bit that leads one grid step from `from` onto `to`, or 0 when `to` lies elsewhere.
consteval uint8_t ExitTowards(const FieldRecord& from, const FieldRecord& to) {
  // Most pairs lie far apart; rejecting them at once keeps the build's evaluation short.
  if (Distance(from.X, to.X) > StepX + FieldTolerance ||
      Distance(from.Y, to.Y) > StepY + FieldTolerance) {
    return 0;
  }
  // The quick test above may not be tighter than this one: a field one step right and 7 pixels
  // further is exactly StepX + FieldTolerance away and must still get here.
  for (const WalkDirection& direction : WalkDirections) {
    if (LiesAt(to, from.X + direction.Dx, from.Y + direction.Dy)) return direction.Exit;
  }
  return 0;
}

// Each pair once: a field one step right of another has that one a step to its left.
consteval void JoinNeighbours(MapFields& fields, int count) {
  for (int from = 1; from <= count; ++from) {
    for (int to = from + 1; to <= count; ++to) {
      const uint8_t exit = ExitTowards(fields[from], fields[to]);
      if (exit != 0) Join(fields, from, to, exit);
    }
  }
}

consteval BoardTable BuildBoards() {
  BoardTable boards{};
  for (int map = 1; map <= MapCount; ++map) {
    MapFields& fields = boards[map];
    EntryReader reader{PositionLines[map]};
    std::string_view entry;
    int count = 0;
    while (reader.Next(entry)) {
      ++count;
      // The count is raised first, so fields start at 1 and entry 0 stays zero. A line with more
      // than 60 entries would index past the array, which fails to compile.
      fields[count] = DecodeEntry(entry, fields, count);
    }
    JoinNeighbours(fields, count);
  }
  for (const LongStepRecord& step : LongSteps) {
    // These fields lie too far apart for JoinNeighbours. Steps listed from both ends, such as 8 to
    // 9 and 9 to 8 on map 2, set the same bits twice without harm.
    Join(boards[step.Map], step.Field, step.TargetField, step.Direction);
  }
  // An edge field is left over the map's border in the direction it was entered from.
  for (const MapEdgeRecord& edge : MapEdges) {
    // Nothing on the same map lies beyond the border, so no join could set this bit.
    boards[edge.FromMap][edge.EdgeField].Exits |= edge.Direction;
  }
  for (int region = 1; region < static_cast<int>(SubMaps.size()); ++region) {
    boards[SubMaps[region].SubMap][SubMaps[region].ExitField].Exits |= ExitDown;
  }
  for (const MissingExit& missing : MissingBackExits) {
    // Must follow all joins, which would otherwise set the bit again.
    boards[missing.Map][missing.Field].Exits &= static_cast<uint8_t>(~missing.Exit);
  }
  for (const SpecialFields& special : SpecialFieldTable) {
    for (uint8_t field : special.Fields) boards[special.Map][field].Flags |= special.Flag;
  }
  return boards;
}

// Built by the compiler, so the tables are complete before any code of any file runs.
constexpr BoardTable BoardValues = BuildBoards();
constexpr std::array<int, MapCount + 1> FieldCounts = CountFields();

}  // namespace

// The table itself is local to this file; the reference gives other files access to it without a
// copy.
const BoardTable& Boards = BoardValues;

// Maps outside 1..11 give 0 instead of reading past the table.
int FieldCount(int map) {
  if (map < 1 || map > MapCount) return 0;
  return FieldCounts[map];
}

std::array<TollFieldRecord, TollFieldCount + 1> TollFields = TollFieldStart;

// Copies the whole table, so guard levels go back to 0 along with the owners.
void ResetTollFields() { TollFields = TollFieldStart; }
