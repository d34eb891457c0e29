// The one host that drives the emulated PC, and the null host when no front end does.
#include "platform/host.h"

namespace pc {

namespace {

class NullHost final : public Host {
 public:
  bool StartGraphics() override { return false; }
  void Poll(PollKind) override { throw PowerOff{1}; }
  void Delay(unsigned) override {}
  uint32_t RandomSeed() override { return 1; }
};

NullHost NoFrontEnd;
Host* PluggedIn = &NoFrontEnd;

}  // namespace

void SetHost(Host* host) { PluggedIn = host != nullptr ? host : &NoFrontEnd; }

Host& CurrentHost() { return *PluggedIn; }

}  // namespace pc
