// The monster catalogue and the monster a sub-map's encounter chooses.
#include "core/monsters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/region_encounter.h"
#include "core/game_state.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"
#include "screen/power_on.h"
#include "support/fake_host.h"

namespace {

TEST(Monsters, NamesAreStoredInCodePage437WithoutTrailingBlanks) {
  EXPECT_EQ(Monsters[18].Name, "B\x84r");
  EXPECT_EQ(Monsters[37].Name, "D\x84monenf\x81rst");
  EXPECT_EQ(Monsters[41].Name,
            "W\x84"
            "chter I");
  EXPECT_EQ(Monsters[45].Name,
            "W\x84"
            "chter V");
  for (int m = 1; m <= MonsterCount; ++m) {
    const std::string& name = Monsters[m].Name;
    ASSERT_FALSE(name.empty()) << "monster " << m;
    EXPECT_LE(name.size(), 17u) << name;
    EXPECT_NE(name.back(), ' ') << name;
  }
}

// Every group of five, the guards' last, is worth more and holds more life in all than the one
// before it, so that the farther sub-maps are the harder ones.
TEST(Monsters, EachGroupIsStrongerAndRicherThanTheOneBefore) {
  int lifeBefore = 0, goldBefore = 0;
  for (int first = 1; first <= MonsterCount; first += MonsterGroupSize) {
    int life = 0, gold = 0;
    for (int m = first; m < first + MonsterGroupSize; ++m) {
      life += Monsters[m].LifePoints;
      gold += Monsters[m].Gold;
    }
    EXPECT_GT(life, lifeBefore) << "group from " << first;
    EXPECT_GT(gold, goldBefore) << "group from " << first;
    lifeBefore = life;
    goldBefore = gold;
  }
}

TEST(Monsters, OnlyTheFirstGroupHasAScenePictureAndNoneHasANegativeBonus) {
  for (int m = 1; m <= MonsterCount; ++m) {
    EXPECT_EQ(Monsters[m].Picture, m <= 5 ? 21 : 0) << m;
    EXPECT_GE(Monsters[m].Attack, 60) << m;
  }
}

TEST(Monsters, TheGuardsGrowStrongerLevelByLevel) {
  for (int guard = 42; guard <= 45; ++guard) {
    const MonsterRecord& weaker = Monsters[guard - 1];
    const MonsterRecord& stronger = Monsters[guard];
    EXPECT_GT(stronger.LifePoints, weaker.LifePoints);
    EXPECT_GT(stronger.Attack, weaker.Attack);
    EXPECT_GT(stronger.Gold, weaker.Gold);
  }
}

// Records the texts and ends the run at the first wait for input, which a fight reaches as soon
// as it has shown who attacks whom.
class FirstWaitHost : public FakeHost {
 public:
  void Poll(pc::PollKind) override { throw pc::PowerOff{}; }
  void NoteText(int, int, int, std::string_view cp437) override { Texts.emplace_back(cp437); }
  std::vector<std::string> Texts;
};

class RegionEncounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PowerOn();
    ResetGameState();
    PlayerCount = 1;
    Players[1].Name = "Hans";
    Players[1].Race = 1;
    InitHero(1);
  }
  FirstWaitHost host;
};

TEST_F(RegionEncounterTest, FightsEachMonsterOfTheGroupOfTheSubMapAndNoOther) {
  // Each sub-map has a group of five of its own: Region 1 monsters 16 to 20, and so on up to
  // Region 5, monsters 36 to 40.
  const int firstOfRegion[] = {0, 16, 21, 26, 31, 36};
  for (int region = 1; region <= 5; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    std::set<std::string> group, met;
    for (int m = firstOfRegion[region]; m < firstOfRegion[region] + 5; ++m) {
      group.insert(pc::Utf8(Monsters[m].Name));
    }
    Players[1].Region = static_cast<uint8_t>(region);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      pc::InitDisplay();
      pc::SeedRandom(seed);
      host.Texts.clear();
      EXPECT_THROW(RegionEncounter(), pc::PowerOff);
      ASSERT_FALSE(host.Texts.empty());
      const std::string first = pc::Utf8(host.Texts.front());
      const std::string opening = "Ein(e) ", closing = " greift Hans an ...";
      ASSERT_TRUE(first.starts_with(opening) && first.ends_with(closing)) << first;
      met.insert(first.substr(opening.size(), first.size() - opening.size() - closing.size()));
    }
    EXPECT_EQ(met, group);
  }
}

TEST_F(RegionEncounterTest, MeetsNobodyOnAMainMapAndDrawsNoNumber) {
  Players[1].Region = 0;
  pc::SeedRandom(9);
  const int next = pc::Random(1000);
  pc::SeedRandom(9);
  RegionEncounter();
  EXPECT_TRUE(host.Texts.empty());
  EXPECT_EQ(pc::Random(1000), next);
}

}  // namespace
