// A host for in-process tests: no window, no time, input only what a test pushes.
#pragma once

#include "platform/host.h"

class FakeHost : public pc::Host {
 public:
  FakeHost() { pc::SetHost(this); }
  ~FakeHost() override { pc::SetHost(nullptr); }
  bool StartGraphics() override { return true; }
  void Poll(pc::PollKind) override { ++Polls; }
  void Delay(unsigned milliseconds) override { Clock += milliseconds; }
  uint32_t RandomSeed() override { return 1; }

  int Polls = 0;
  unsigned Clock = 0;
};
