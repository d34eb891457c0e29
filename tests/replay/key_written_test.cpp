// How a recording writes each keystroke: read back by the script parser, it is the same keystroke.
#include <gtest/gtest.h>

#include <string>

#include "frontends/replay/script.h"
#include "frontends/shared/key_names.h"

namespace {

// Checks the written form of keystrokes in two ways: by sending it back through the replay's
// script parser, and by comparing chosen keys with their exact spelling. The round trip covers
// characters 1 to 255 and all 256 scan codes of extended keys, each in a one-line script of its
// own.
TEST(KeyWrittenTest, EveryKeystrokeReadsBackAsItself) {
  for (int extended = 0; extended <= 1; ++extended) {
    for (int n = 0; n < 256; ++n) {
      const pc::Keystroke key = extended ? pc::Keystroke{0, static_cast<uint8_t>(n)}
                                         : pc::Keystroke{static_cast<uint8_t>(n), 0};
      if (!extended && n == 0) continue;  // character 0 is the start of an extended key
      const std::string line = "key " + frontend::KeyWritten(key) + "\n";
      SCOPED_TRACE(line);
      const replay::Script script = replay::ParseScript(line);
      // These two stop the test on failure, because the lines below index the first command and
      // its first key.
      ASSERT_EQ(script.Commands.size(), 1u);
      ASSERT_EQ(script.Commands[0].Keys.size(), 1u);
      EXPECT_EQ(script.Commands[0].Keys[0].Key.Character, key.Character);
      EXPECT_EQ(script.Commands[0].Keys[0].Key.ScanCode, key.ScanCode);
    }
  }
}

TEST(KeyWrittenTest, KeysAreWrittenAsAPlayerWouldReadThem) {
  struct Case {
    pc::Keystroke Key;
    const char* Written;
  };
  // Keys without a name or printable form fall back to numbers: "ext" with the scan code, or
  // "code" with the character.
  const Case cases[] = {
      {{'G', 0}, "G"},        {{132, 0}, "ä"},        {{' ', 0}, "Space"}, {{13, 0}, "Enter"},
      {{19, 0}, "Ctrl+S"},    {{0, 72}, "Up"},        {{0, 68}, "F10"},    {{0, 15}, "ext 15"},
      {{127, 0}, "code 127"}, {{255, 0}, "code 255"},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::KeyWritten(c.Key), c.Written);
}

}  // namespace
