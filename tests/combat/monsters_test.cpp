// The monster catalogue and the monster a sub-map's encounter chooses.
#include "combat/monsters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "fake_host.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"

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

TEST(Monsters, RowsOfTheCatalogue) {
  struct Row {
    int Number;
    const char* Name;
    int Gold, LifePoints, Attack, Picture;
  };
  const Row rows[] = {
      {1, "Gnom", 2, 5, 60, 21},
      {5, "Gremlin", 1, 3, 60, 21},
      {6, "Druide", 5, 8, 65, 0},
      {15, "Greif", 10, 15, 70, 0},
      {20, "Riesenmoskito", 0, 15, 65, 0},
      {21, "Riesenfledermaus", 15, 18, 70, 0},
      {27, "Harpie", 25, 45, 75, 0},
      {33, "Gargoyle", 40, 60, 80, 0},
      {38, "Drache", 75, 80, 85, 0},
      {40, "Golem", 50, 60, 85, 0},
      {43, "Wächter III", 100, 210, 75, 0},
      {45, "Wächter V", 150, 350, 85, 0},
  };
  for (const Row& row : rows) {
    const MonsterRecord& monster = Monsters[row.Number];
    EXPECT_EQ(monster.Name, pc::Cp437(row.Name)) << row.Number;
    EXPECT_EQ(monster.Gold, row.Gold) << row.Name;
    EXPECT_EQ(monster.LifePoints, row.LifePoints) << row.Name;
    EXPECT_EQ(monster.Attack, row.Attack) << row.Name;
    EXPECT_EQ(monster.Picture, row.Picture) << row.Name;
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
    pc::InitDisplay();
    ResetGameState();
    PlayerCount = 1;
    Players[1].Name = "Hans";
    Players[1].Race = 1;
    InitHero(1);
  }
  FirstWaitHost host;
};

TEST_F(RegionEncounterTest, FightsAMonsterOfTheGroupOfTheSubMap) {
  for (int region = 1; region <= 5; ++region) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      pc::SeedRandom(seed);
      const int expected = 16 + 5 * (region - 1) + pc::Random(5);
      pc::SeedRandom(seed);
      Players[1].Region = static_cast<uint8_t>(region);
      host.Texts.clear();
      EXPECT_THROW(RegionEncounter(), pc::PowerOff);
      ASSERT_FALSE(host.Texts.empty());
      EXPECT_EQ(host.Texts.front(), "Ein(e) " + Monsters[expected].Name + " greift Hans an ...")
          << "region " << region << ", seed " << seed;
      pc::InitDisplay();
    }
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
