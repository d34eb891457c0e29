// The fixed catalogue of races, items, spells and levels, and the shop lists of each race.
#include "core/item_catalogue.h"

#include "platform/cp437.h"

const std::array<std::string, RaceCount + 1> RaceNames = {
    "", pc::Cp437("Krieger"), pc::Cp437("Zwerg"), pc::Cp437("Halb-Elf"), pc::Cp437("Magier"),
};

// A hero's Weapon is an index into this table, so rows must keep their positions: moving one would
// change what a saved hero carries. RaceMask joins the RaceBit of each race that may buy: 12 is 4
// + 8, Halb-Elf and Magier. Raising the count without adding a row still compiles and leaves an
// empty record with mask 0, offered to nobody.
const std::array<WeaponRecord, WeaponCount + 1> Weapons = {{
    {pc::Cp437("---"), 1, 15, 0, 0},
    {pc::Cp437("Messer      "), 1, 15, 1, 40},
    {pc::Cp437("Kurzschwert "), 1, 15, 2, 75},
    {pc::Cp437("Axt         "), 1, 3, 3, 100},
    {pc::Cp437("Morgenstern "), 1, 7, 4, 150},
    {pc::Cp437("Langschwert "), 1, 5, 5, 200},
    {pc::Cp437("Kampfaxt    "), 2, 3, 7, 350},
    {pc::Cp437("Hellebarde  "), 2, 5, 8, 500},
    {pc::Cp437("Mag. Stab   "), 2, 12, 8, 1250},
    {pc::Cp437("Magische Axt"), 1, 3, 10, 750},
    {pc::Cp437("Mag. Schwert"), 1, 1, 12, 1000},
}};

// Names are padded to 13 characters as counted in code page 437, where ü is a single byte.
const std::array<ArmourRecord, ArmourCount + 1> Armours = {{
    {pc::Cp437("---"), 15, 0, 0},
    {pc::Cp437("Lederrüstung "), 15, 1, 60},
    {pc::Cp437("Kettenhemd   "), 7, 2, 150},
    {pc::Cp437("Ritterrüstung"), 1, 3, 300},
    {pc::Cp437("Mag. Rüstung "), 3, 4, 600},
    {pc::Cp437("Mag. Umhang  "), 12, 3, 500},
}};

const std::array<ShieldRecord, ShieldCount + 1> Shields = {{
    {pc::Cp437("---"), 15, 0, 0},
    {pc::Cp437("Holzschild "), 15, 1, 50},
    {pc::Cp437("Eisenschild"), 5, 2, 150},
    {pc::Cp437("Mag. Schild"), 3, 3, 500},
}};

const std::array<std::string, 4> SpellNames = {
    "",
    pc::Cp437("Teleportation"),
    pc::Cp437("Heilung      "),
    pc::Cp437("Feuerball    "),
};

// The index is the level itself: entry 2 asks for 100 experience points and a fee of 50.
const std::array<LevelRecord, MaxLevel + 1> LevelTable = {{
    {0, 0},
    {0, 0},
    {100, 50},
    {250, 75},
    {500, 100},
    {800, 125},
    {1250, 150},
    {1800, 200},
    {2500, 250},
    {3400, 325},
    {4500, 400},
    {5500, 500},
    {6600, 600},
    {7700, 700},
}};

namespace {

// Entry 0 stands for nothing carried and is never offered.
template <typename Table>
std::vector<int> OfferedTo(const Table& table, int race) {
  std::vector<int> offered;
  for (int item = 1; item < static_cast<int>(table.size()); ++item) {
    // Collects catalogue indices, not list positions: race 2 has mask bit 2 and gets weapons 1, 2,
    // 3, 4, 6 and 9. Race must be 1..4, as 0 would shift by a negative count.
    if (table[item].RaceMask & RaceBit(race)) offered.push_back(item);
  }
  return offered;
}

}  // namespace

std::vector<int> WeaponsFor(int race) { return OfferedTo(Weapons, race); }
std::vector<int> ArmoursFor(int race) { return OfferedTo(Armours, race); }
std::vector<int> ShieldsFor(int race) { return OfferedTo(Shields, race); }
