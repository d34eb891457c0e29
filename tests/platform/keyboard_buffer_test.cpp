// Tests of the BIOS keyboard buffer.
#include "platform/keyboard_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pushes keystrokes into the one shared keyboard buffer and checks their order, the refusal of new
// keys when it is full, and clearing. The buffer outlives a test, so the fixture empties it before
// and after each. Drain pops until nothing waits and turns each keystroke into one int, so that a
// whole sequence is compared at once.
class KeyboardBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { pc::ClearKeyboardBuffer(); }
  void TearDown() override { pc::ClearKeyboardBuffer(); }

  static std::vector<int> Drain() {
    std::vector<int> characters;
    while (pc::KeystrokeWaiting()) {
      const pc::Keystroke key = pc::PopKeystroke();
      // Extended keys have character 0 and are told apart by scan code: {0, 72} becomes 1072,
      // above any character byte.
      characters.push_back(key.Character == 0 ? 1000 + key.ScanCode : key.Character);
    }
    return characters;
  }
};

TEST_F(KeyboardBufferTest, KeystrokesComeOutInTheOrderTyped) {
  EXPECT_FALSE(pc::KeystrokeWaiting());
  pc::PushKeystroke({'g', 34});
  pc::PushKeystroke({0, 72});
  pc::PushKeystroke({27, 1});
  EXPECT_EQ(Drain(), (std::vector<int>{'g', 1072, 27}));
}

TEST_F(KeyboardBufferTest, FullBufferDropsNewKeys) {
  // Fills the buffer exactly; the expected list below implies a size of 15, 'a' to 'o'.
  for (int i = 0; i < pc::KeyboardBufferSize; ++i) {
    EXPECT_TRUE(pc::PushKeystroke({static_cast<uint8_t>('a' + i), 0}));
  }
  EXPECT_FALSE(pc::PushKeystroke({'z', 0}));
  EXPECT_EQ(pc::PopKeystroke().Character, 'a');
  EXPECT_TRUE(pc::PushKeystroke({'Z', 0}));
  EXPECT_FALSE(pc::PushKeystroke({'z', 0}));
  const std::vector<int> expected = {'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i',
                                     'j', 'k', 'l', 'm', 'n', 'o', 'Z'};
  EXPECT_EQ(Drain(), expected);
}

TEST_F(KeyboardBufferTest, OrderHoldsWhileTheBufferWrapsAround) {
  // 120 keystrokes pass through, far more than fit at once.
  for (int round = 0; round < 40; ++round) {
    const auto c = static_cast<uint8_t>('a' + round % 26);
    pc::PushKeystroke({c, 0});
    pc::PushKeystroke({0, static_cast<uint8_t>(round)});
    pc::PushKeystroke({13, 28});
    EXPECT_EQ(Drain(), (std::vector<int>{c, 1000 + round, 13})) << "round " << round;
  }
}

TEST_F(KeyboardBufferTest, ClearEmptiesTheBuffer) {
  pc::PushKeystroke({'a', 0});
  pc::PushKeystroke({0, 80});
  pc::ClearKeyboardBuffer();
  EXPECT_FALSE(pc::KeystrokeWaiting());
  EXPECT_TRUE(pc::PushKeystroke({'b', 0}));
  EXPECT_EQ(Drain(), (std::vector<int>{'b'}));
}

}  // namespace
