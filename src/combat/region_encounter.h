// The encounters of the sub-maps.
#pragma once

// A fight of the current hero against one monster of the group of his sub-map; nothing on a main
// map.
void RegionEncounter();
