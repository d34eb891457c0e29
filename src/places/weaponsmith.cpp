// The weaponsmith; not there yet, so a visit sells nothing.
#include "places/weaponsmith.h"

void VisitWeaponsmith() {}
