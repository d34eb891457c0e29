// Resting: life points back and the race spells refilled; the command does nothing yet.
#include "core/rest.h"

void Rest() {}

