// The name of a parameterised test case: the case's own Name, for INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <string>

struct CaseName {
  template <typename Info>
  std::string operator()(const Info& testCase) const {
    return std::string(testCase.param.Name);
  }
};
