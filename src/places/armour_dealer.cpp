// The armour dealer; not there yet, so a visit sells nothing.
#include "places/armour_dealer.h"

void VisitArmourDealer() {}
