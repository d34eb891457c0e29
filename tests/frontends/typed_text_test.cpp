// Tests of typed text becoming the code page 437 characters a PC keyboard types.
#include "frontends/shared/typed_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedTextTest, CharactersBecomeCodePage437AndUntypableOnesAreDropped) {
  struct Case {
    const char* Typed;
    std::string Expected;
  };
  const Case cases[] = {
      {"a", "a"},    {"Hans Peter", "Hans Peter"},
      {"ä", "\x84"}, {"Öß", "\x99\xE1"},
      {"?", "?"},    {"€", ""},
      {"a€b", "ab"}, {"😀ü", "\x81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(frontend::TypedCharacters(c.Typed), c.Expected);
  }
}

}  // namespace
