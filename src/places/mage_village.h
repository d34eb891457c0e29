// The mage village on map 2, where spell charges are sold.
#pragma once

// A visit of the current hero; the mage-village entry of the walk puts him in front afterwards.
void VisitMageVillage();
