// The field events that lead into the shops and the mage village, and stepping out of a place.
#pragma once

// Puts the current hero on the field in front of the place he stands on (field CurrentField of
// map ShownPicture) by changing one coordinate; nothing when no place stands there.
void StepOutOfPlace();

// Arrival on a Shop field: the weaponsmith on map 3, the armour dealer on map 4; ends the walk.
void ShopEntry();
// Arrival on the MageVillage field: the visit, then the hero stands in front; ends the walk.
void MageVillageEntry();
