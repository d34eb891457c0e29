// The heroes a player gives the computer on the command line or in the page's address.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontends/shared/command_line.h"

namespace {

TEST(ComputerHeroesOf, TakesHeroesOneToFourWithCommasBetween) {
  struct Case {
    std::string List;
    std::optional<std::vector<int>> Heroes;
  };
  const Case cases[] = {
      {"2,4", std::vector<int>{2, 4}},
      {"1", std::vector<int>{1}},
      {"4,3,2,1", std::vector<int>{4, 3, 2, 1}},
      {"", std::nullopt},
      {"5", std::nullopt},
      {"0,1", std::nullopt},
      {"2,", std::nullopt},
      {",2", std::nullopt},
      {"2;4", std::nullopt},
      {"24", std::nullopt},
      {"2, 4", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.List + "\"");
    EXPECT_EQ(frontend::ComputerHeroesOf(c.List), c.Heroes);
  }
}

}  // namespace
