// The hero's attempt to flee from a fight.
#include "combat/flight.h"

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/random.h"

void TryToFlee(FightState& fight) {
  pc::OutTextXY(10, 75, fight.HeroName + pc::Cp437(" versucht zu fliehen..."));
  fight.Fled = pc::Random(100) < 50;
  pc::OutTextXY(10, 85, pc::Cp437(fight.Fled ? "und entkommt." : "aber das Monster hält ihn auf."));
}
