// How a fuzz target reports a broken rule: a message, then a crash that libFuzzer keeps as a
// finding.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
