// The constant field tables of the eleven maps, the passages between maps and the toll table.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int MapCount = 11;
inline constexpr int MainMapCount = 6;
inline constexpr int FieldsPerMap = 60;

// The Region of a hero on this map: 0 on the main maps 1..6, 1..5 on the sub-maps 7..11.
inline constexpr int RegionOfMap(int map) { return map > MainMapCount ? map - MainMapCount : 0; }

struct FieldRecord {
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t Exits = 0;
  uint16_t Flags = 0;
};

// The bits of FieldRecord::Flags.
enum FieldFlags : uint16_t {
  MonstersA = 0x0001,
  MonstersB = 0x0002,
  MonstersC = 0x0004,
  Toll = 0x0008,
  SubMapEntrance = 0x0020,
  Shop = 0x0040,
  LongStep = 0x0080,
  MageVillage = 0x0100,
  HorseStable = 0x0200,
  GuildOrBank = 0x0400,
  Crossing = 0x0800,
  Healer = 0x1000,
  Encounter = 0x2000,
  MapEdge = 0x4000,
  Inscription = 0x8000,
};

// Maps 1..11, fields 1..60; row 0 and column 0 are unused, fields after a map's last are zero.
using BoardTable = std::array<std::array<FieldRecord, FieldsPerMap + 1>, MapCount + 1>;
extern const BoardTable& Boards;

// Number of fields N(m) of map m.
int FieldCount(int map);

inline constexpr int StartMap = 2;
inline constexpr int StartField = 27;

// A position lies on a field when both coordinates are within this many pixels of the field's.
inline constexpr int FieldTolerance = 7;
// How far off a field's own place a walk can leave a hero: the paths' fields lie a few pixels off
// the grid, and long steps and the ways out of places set only one coordinate.
inline constexpr int WalkDrift = 3;

// A long step: from Field of Map in Direction (exit bit), the X (left, right) or Y (up, down)
// of TargetField is taken.
struct LongStepRecord {
  uint8_t Map, Field, Direction, TargetField;
};
extern const std::array<LongStepRecord, 12> LongSteps;

// A passage over the edge of a main map.
struct MapEdgeRecord {
  uint8_t FromMap, EdgeField, Direction, ToMap, TargetField;
  int16_t TargetX, TargetY;
};
extern const std::array<MapEdgeRecord, 10> MapEdges;

// A sub-map, by Region 1..5: entered from EntranceField of MainMap, left by ExitField at its
// bottom onto BackField of MainMap.
struct SubMapRecord {
  uint8_t MainMap, EntranceField, Region, SubMap, ArrivalField, ExitField, BackField;
};
extern const std::array<SubMapRecord, 6> SubMaps;  // index = Region, entry 0 unused

// The ferry crossing between map 1 and map 5.
struct CrossingRecord {
  uint8_t Map, Field, ArrivalMapElsewhere, ArrivalFieldElsewhere, FieldInFront;
};
extern const std::array<CrossingRecord, 2> Crossings;

// Where the hero stands after visiting a place: Field of Map, and which coordinate is set.
struct PlaceExitRecord {
  uint8_t Map, Field, FrontField;
  bool SetsX;  // otherwise Y
};
extern const std::array<PlaceExitRecord, 9> PlaceExits;

struct TollFieldRecord {
  uint8_t Map = 0;
  uint8_t Field = 0;
  uint8_t GuardLevel = 0;
  uint8_t Owner = 0;
};

inline constexpr int TollFieldCount = 9;
// The guard of a toll field is monster 41 + GuardLevel, "Wächter I" to "Wächter V".
inline constexpr int MaxGuardLevel = 4;
// The toll table at the start: every guard at level 0, no owners. Map and Field never change.
inline constexpr std::array<TollFieldRecord, TollFieldCount + 1> TollFieldStart = {{
    {},
    {2, 9, 0, 0},
    {2, 13, 0, 0},
    {3, 28, 0, 0},
    {4, 15, 0, 0},
    {4, 31, 0, 0},
    {5, 14, 0, 0},
    {5, 28, 0, 0},
    {5, 47, 0, 0},
    {6, 36, 0, 0},
}};

// Toll fields 1..9; entry 0 is unused. The only board data that changes; saved with the game.
extern std::array<TollFieldRecord, TollFieldCount + 1> TollFields;
// Puts the toll table back to its start values.
void ResetTollFields();
