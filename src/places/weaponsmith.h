// The weaponsmith on map 3.
#pragma once

// A visit of the current hero; the shop entry of the walk puts him in front afterwards.
void VisitWeaponsmith();
