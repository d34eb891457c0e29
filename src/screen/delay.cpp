// Pauses go to the host, which keeps the window alive or advances the replay's clock.
#include "screen/delay.h"

#include "platform/host.h"

void Delay(unsigned milliseconds) { pc::CurrentHost().Delay(milliseconds); }
