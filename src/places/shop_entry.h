// The Shop fields, which lead into the weaponsmith on map 3 and the armour dealer on map 4.
#pragma once

// Arrival on a Shop field: the shop of this map, then the hero stands in front; ends the walk.
void ShopEntry();
