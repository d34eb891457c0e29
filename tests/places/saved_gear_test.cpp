// What a hero bought is saved with the game and there again when the game is loaded.
#include <gtest/gtest.h>

#include <string>

#include "place_scripts.h"

namespace {

using namespace place_test;

TEST(SavedGear, AGameSavedAfterShoppingLoadsWithTheSameGear) {
  ReplayFolder folder;
  // Leather armour (60 T) and a wooden shield (50 T) at the armour dealer; then slot A and "N" to
  // the question whether to quit.
  const ReplayRun shopping = folder.Run(
      Visit(4, 19, "U", Race(1) + Gold(1000), Keys({"1", "0", "Space", "3", "0", "Space", "Esc"})) +
      Keys({"Ctrl+S", "A", "N"}));
  ASSERT_EQ(shopping.ExitCode, 0) << shopping.Errors;
  ASSERT_EQ(Number(shopping, Hero("Armour")), 1);

  const ReplayRun loaded = folder.Run(Keys({"Space", "J", "a"}));
  ASSERT_EQ(loaded.ExitCode, 0) << loaded.Errors;
  EXPECT_EQ(Number(loaded, Hero("Armour")), 1);
  EXPECT_EQ(Number(loaded, Hero("Shield")), 1);
  EXPECT_EQ(Number(loaded, Hero("Gold")), 890);
  EXPECT_EQ(Number(loaded, Hero("Y")), 236);
  EXPECT_EQ(loaded.State.at("ShownPicture"), "4");
}

}  // namespace
