// The monster catalogue and the monster a sub-map's encounter chooses.
#include "combat/monsters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/region_encounter.h"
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
  // Each sub-map has its own group of five; the seeds draw three different places in it.
  struct Case {
    int Region;
    uint32_t Seed;
    const char* Monster;
  };
  const Case cases[] = {
      {1, 1, "Bär"},
      {1, 2, "Riesenratte"},
      {1, 3, "Riesenmoskito"},
      {2, 1, "Belzebub"},
      {2, 2, "Riesenfledermaus"},
      {2, 3, "Oger"},
      {3, 1, "Basilisk"},
      {3, 2, "Riesenspinne"},
      {3, 3, "Riesenskorpion"},
      {4, 1, "Gargoyle"},
      {4, 2, "Zyklop"},
      {4, 3, "Schleim"},
      {5, 1, "Drache"},
      {5, 2, "Spuk"},
      {5, 3, "Golem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("region " + std::to_string(c.Region) + ", seed " + std::to_string(c.Seed));
    pc::InitDisplay();
    pc::SeedRandom(c.Seed);
    Players[1].Region = static_cast<uint8_t>(c.Region);
    host.Texts.clear();
    EXPECT_THROW(RegionEncounter(), pc::PowerOff);
    ASSERT_FALSE(host.Texts.empty());
    EXPECT_EQ(pc::Utf8(host.Texts.front()),
              std::string("Ein(e) ") + c.Monster + " greift Hans an ...");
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
