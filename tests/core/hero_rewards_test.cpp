// Experience and Taler rewards: added in full, but never carried beyond 65535; and payments.
#include "core/hero_rewards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds rewards to experience and gold and takes payments from gold, checking that these 16-bit
// fields stop at 65535 and at 0 instead of wrapping. Each table row goes through both adding
// functions from the same start value, so they must share one limit.
struct RewardCase {
  uint16_t Before;
  unsigned Reward;
  uint16_t After;
};

class HeroRewards : public ::testing::TestWithParam<RewardCase> {};

TEST_P(HeroRewards, AddUpToTheTopAndStopThere) {
  const RewardCase& c = GetParam();
  PlayerRecord hero;
  hero.Experience = c.Before;
  hero.Gold = c.Before;
  AddExperience(hero, c.Reward);
  AddGold(hero, c.Reward);
  EXPECT_EQ(hero.Experience, c.After);
  EXPECT_EQ(hero.Gold, c.After);
}

// 40000 + 25535 lands exactly on the top and 65530 + 6 is one beyond it. The reward of 4000000000
// exceeds a signed 32-bit int, so a signed sum could turn negative and slip past the limit.
INSTANTIATE_TEST_SUITE_P(Sums, HeroRewards,
                         ::testing::Values(RewardCase{0, 0, 0}, RewardCase{100, 350, 450},
                                           RewardCase{40000, 25535, 65535},
                                           RewardCase{65530, 6, 65535},
                                           RewardCase{65535, 150, 65535},
                                           RewardCase{1, 4000000000u, 65535}),
                         [](const auto& testCase) {
                           // Test names must be unique, so no two rows may share both start value
                           // and reward.
                           return "From" + std::to_string(testCase.param.Before) + "Add" +
                                  std::to_string(testCase.param.Reward);
                         });

TEST(HeroRewards, ExperienceAndGoldAreSeparate) {
  PlayerRecord hero;
  hero.Gold = 65535;
  AddExperience(hero, 7);
  EXPECT_EQ(hero.Experience, 7);
  EXPECT_EQ(hero.Gold, 65535);
}

TEST(HeroRewards, PaymentTakesTheAmountAndNeverLeavesLessThanNothing) {
  PlayerRecord hero;
  hero.Gold = 500;
  PayGold(hero, 500);
  EXPECT_EQ(hero.Gold, 0);
  hero.Gold = 40000;
  PayGold(hero, 25);
  EXPECT_EQ(hero.Gold, 39975);
  // 24 - 25 would wrap to 65535 in the unsigned field; the payment takes what is there.
  hero.Gold = 24;
  PayGold(hero, 25);
  EXPECT_EQ(hero.Gold, 0);
}

}  // namespace
