// The armour dealer on map 4.
#pragma once

// A visit of the current hero; the shop entry of the walk puts him in front afterwards.
void VisitArmourDealer();
