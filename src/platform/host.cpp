// The one host that drives the emulated PC.
#include "platform/host.h"

namespace pc {

namespace {
Host* currentHost = nullptr;
}

void SetHost(Host* host) { currentHost = host; }

bool HasHost() { return currentHost != nullptr; }

Host& CurrentHost() { return *currentHost; }

}  // namespace pc
