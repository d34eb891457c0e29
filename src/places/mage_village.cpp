// The mage village; not there yet, so a visit sells nothing.
#include "places/mage_village.h"

void VisitMageVillage() {}
