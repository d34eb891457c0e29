// The game's keyboard operations: extended keys, the pending scan code and FlushKeyboard.
#include "screen/keyboard_input.h"

#include <gtest/gtest.h>

#include "platform/keyboard_buffer.h"
#include "support/fake_host.h"

namespace {

class KeyboardInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keystroke buffer and the pending scan code live outside the fixture, so both are emptied
    // before each test; a key left by one test would be read by the next.
    pc::ClearKeyboardBuffer();
    ResetKeyboardInput();
  }
  FakeHost host;
};

TEST_F(KeyboardInputTest, ExtendedKeyReadsAsZeroThenScanCode) {
  pc::PushKeystroke({0, 72});
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(KeyboardInputTest, FlushDropsBothCharactersOfBufferedExtendedKeys) {
  pc::PushKeystroke({'a', 0});
  // The extended key stands between two plain ones. If flushing dropped only its leading 0, the 80
  // would still count as a pressed key.
  pc::PushKeystroke({0, 80});
  pc::PushKeystroke({'b', 0});
  FlushKeyboard();
  EXPECT_FALSE(KeyPressed());
}

TEST_F(KeyboardInputTest, PendingScanCodeSurvivesFlushOfAnEmptyBuffer) {
  pc::PushKeystroke({0, 71});
  EXPECT_EQ(ReadKey(), 0);
  // Reading the 0 has already emptied the buffer, and the 71 is held apart from it. The flush must
  // leave it there, or the caller would get half a key.
  FlushKeyboard();
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 71);
}

TEST_F(KeyboardInputTest, UpCaseChangesOnlyLettersAToZ) {
  EXPECT_EQ(UpCase('j'), 'J');
  EXPECT_EQ(UpCase('z'), 'Z');
  EXPECT_EQ(UpCase('J'), 'J');
  EXPECT_EQ(UpCase('1'), '1');
  EXPECT_EQ(UpCase(132), 132);  // ä stays as it is
  EXPECT_EQ(UpCase(27), 27);
}

}  // namespace
