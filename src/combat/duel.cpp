// The duel between heroes; not there yet, so heroes who meet pass each other.
#include "combat/duel.h"

void Duel(int) {}
