// Tests of the conversion between UTF-8 and code page 437.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Converts text between UTF-8 and the single bytes of code page 437 in both directions, and checks
// that what has no counterpart there turns into question marks instead of stopping the conversion.
TEST(Cp437Test, GermanLettersAndTheFullBlockRoundTrip) {
  const std::string utf8 = "Größe Übel Äpfel Öl Fuß █";
  // The literal is split because a hex escape takes in every hex digit that follows: "\xE1e" would
  // be read as one escape.
  const std::string cp437 =
      "Gr\x94\xE1"
      "e \x9A"
      "bel \x8E"
      "pfel \x99l Fu\xE1 \xDB";
  EXPECT_EQ(pc::Cp437(utf8), cp437);
  EXPECT_EQ(pc::Utf8(cp437), utf8);
  EXPECT_EQ(pc::Cp437("äöü"), "\x84\x94\x81");
}

TEST(Cp437Test, AsciiPassesUnchanged) {
  std::string ascii;
  for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(pc::Cp437(ascii), ascii);
  EXPECT_EQ(pc::Utf8(ascii), ascii);
}

TEST(Cp437Test, EveryUpperCharacterHasItsOwnUtf8Form) {
  for (int c = 128; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    const std::string utf8 = pc::Utf8(one);
    EXPECT_GE(utf8.size(), 2u) << c;
    EXPECT_EQ(pc::Cp437(utf8), one) << c;
  }
  EXPECT_EQ(pc::Utf8("\xE0\xF8\xFE"), "α°■");
}

TEST(Cp437Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(pc::Cp437("a€b"), "a?b");
  EXPECT_EQ(pc::Cp437("Ω😀ŝ"), "\xEA??");
}

TEST(Cp437Test, MalformedUtf8GivesOneQuestionMarkPerByte) {
  struct Case {
    const char* Name;
    std::string Utf8, Cp437;
  };
  const Case cases[] = {
      {"lone continuation", "a\x80z", "a?z"},
      {"cut off at the end", "a\xC3", "a?"},
      {"cut off by a letter", "\xE2\x82x", "??x"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"invalid lead", "\xFF!", "?!"},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::Cp437(c.Utf8), c.Cp437) << c.Name;
}

}  // namespace
