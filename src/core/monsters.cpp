// The monster catalogue and the choice of a monster from a group.
#include "core/monsters.h"

#include "platform/cp437.h"
#include "platform/random.h"

namespace {
// Only the weakest monsters have a scene of their own; all the others fight in front of picture 0.
MonsterRecord Monster(const char* utf8Name, uint8_t gold, int16_t lifePoints, uint8_t attack,
                      uint8_t picture = 0) {
  // The values go in by position, and gold, attack and picture share one type, so swapping them
  // compiles without complaint. Gold must fit a byte, while life points need the wider type:
  // Wächter V has 350.
  return {pc::Cp437(utf8Name), gold, lifePoints, attack, picture};
}
}  // namespace

// The order of the rows carries the grouping: entries 1..5 form the first group, 6..10 the next,
// and 41..45 are the guards, found as FirstGuard + GuardLevel 0..4. A row inserted in the middle
// would shift every later group and the guards. Attack is the same throughout each group before
// the guards.
const std::array<MonsterRecord, MonsterCount + 1> Monsters = {
    MonsterRecord{},
    Monster("Gnom", 2, 5, 60, 21),
    Monster("Skelett", 2, 7, 60, 21),
    Monster("Kobold", 2, 4, 60, 21),
    Monster("Goblin", 3, 6, 60, 21),
    Monster("Gremlin", 1, 3, 60, 21),
    Monster("Druide", 5, 8, 65),
    Monster("Zombie", 4, 7, 65),
    Monster("Hexe", 5, 9, 65),
    Monster("Wolf", 4, 8, 65),
    Monster("Mumie", 6, 10, 65),
    Monster("Werwolf", 9, 13, 70),
    Monster("Barbar", 6, 10, 70),
    Monster("Riese", 7, 11, 70),
    Monster("Riesenschlange", 8, 12, 70),
    Monster("Greif", 10, 15, 70),
    Monster("Riesenratte", 12, 16, 65),
    Monster("Ghoul", 12, 20, 65),
    Monster("Bär", 13, 17, 65),
    Monster("Zentaur", 15, 18, 65),
    Monster("Riesenmoskito", 0, 15, 65),
    Monster("Riesenfledermaus", 15, 18, 70),
    Monster("Troll", 15, 28, 70),
    Monster("Belzebub", 20, 30, 70),
    Monster("Geist", 16, 25, 70),
    Monster("Oger", 17, 20, 70),
    Monster("Riesenspinne", 20, 30, 75),
    Monster("Harpie", 25, 45, 75),
    Monster("Basilisk", 30, 35, 75),
    Monster("Tatzelwurm", 22, 40, 75),
    Monster("Riesenskorpion", 30, 35, 75),
    Monster("Zyklop", 45, 55, 80),
    Monster("Vampir", 38, 45, 80),
    Monster("Gargoyle", 40, 60, 80),
    Monster("Yeti", 30, 50, 80),
    Monster("Schleim", 35, 50, 80),
    Monster("Spuk", 70, 75, 85),
    Monster("Dämonenfürst", 75, 80, 85),
    Monster("Drache", 75, 80, 85),
    Monster("Medusa", 60, 70, 85),
    Monster("Golem", 50, 60, 85),
    Monster("Wächter I", 60, 120, 65),
    Monster("Wächter II", 75, 160, 70),
    Monster("Wächter III", 100, 210, 75),
    Monster("Wächter IV", 125, 270, 80),
    Monster("Wächter V", 150, 350, 85),
};

const MonsterRecord& MonsterOfGroup(int first) {
  // Group 16 yields entries 16..20, Riesenratte to Riesenmoskito. The index is not checked, so
  // first may be at most 41. The result refers to the constant table itself; a fight that counts
  // life points down needs its own copy.
  return Monsters[first + pc::Random(MonsterGroupSize)];
}
