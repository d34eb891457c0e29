// What every fuzz target shares: libFuzzer's entry point, and how a target reports a broken rule
// (a message, then a crash that libFuzzer keeps as a finding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libFuzzer calls this with each input; each target defines it once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Called once before the first input by a target that defines it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

[[noreturn]] inline void FuzzFailure(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
